#pragma once
// A named store of plain data kept in one JSON file: a map of named fields.
// Each field is held through a shared handle, so whoever was given a field
// changes the store's data directly and the next flush writes it.
//
// On the device: <folder>/<file name>.json, the previous good file beside it
// as .bak, a damaged file moved aside as .corrupt. A flush never leaves a
// half-written file where a load would read it.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace morvi::platform {

class LocalStore {
public:
    using Field = std::shared_ptr<Value>;

    // Points of a flush, for tests that stop a flush half-way.
    enum class FlushStep { TempOpened, TempHalfWritten, TempWritten, TempSynced, BackupKept, Replaced };

    // Opens the store and reads what the device holds for it.
    explicit LocalStore(std::string_view name);
    LocalStore(std::string_view name, std::filesystem::path folder);
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // $MORVI_DATA_DIR, else $XDG_DATA_HOME/morvi, else $HOME/.local/share/morvi.
    static std::filesystem::path defaultFolder();
    // The file name of a store: letters, digits, '.', '_' and '-' kept, every
    // other byte as %XX, so that no name leaves the folder or meets another.
    static std::string fileNameFor(std::string_view name);

    const std::string& name() const { return m_name; }
    const std::filesystem::path& file() const { return m_file; }

    // The shared handle of a field; null when the store has no such field.
    Field field(std::string_view key) const;
    // The field's value; null when absent.
    const Value& value(std::string_view key) const;
    bool has(std::string_view key) const;
    // Shares the given handle; a null handle removes the field.
    void setField(std::string_view key, Field value);
    // Puts a new value under the field.
    void setValue(std::string_view key, Value value);
    void remove(std::string_view key);

    // Writes every field to the device; false when the device refused (the
    // file on the device is then the one of the last good flush).
    bool flush();
    // Drops every field, in memory and on the device.
    void clear();

    void setFlushStepHook(std::function<void(FlushStep)> hook) { m_flushStepHook = std::move(hook); }

private:
    void load();
    void install(Value data);
    bool keepBackup();
    void step(FlushStep s) const {
        if (m_flushStepHook) m_flushStepHook(s);
    }

    std::string m_name;
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::filesystem::path m_backup;
    std::filesystem::path m_corrupt;
    std::filesystem::path m_temp;
    std::map<std::string, Field, std::less<>> m_fields;
    // The file on the device is one this store read whole or wrote itself:
    // only such a file may become the backup.
    bool m_fileGood = false;
    std::function<void(FlushStep)> m_flushStepHook;
};

}  // namespace morvi::platform
