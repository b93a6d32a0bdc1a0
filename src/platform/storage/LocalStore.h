#pragma once
// A named store of plain data kept in one JSON file: a map of named fields.
// Each field is held through a shared handle, so whoever was given a field
// changes the store's data directly and the next flush writes it.
//
// On the device: <folder>/<file name>.json and beside it the backup .bak,
// written from the same bytes right after the file, so that either copy alone
// holds the latest save; a damaged file is moved aside as .corrupt. A flush
// never leaves a half-written file where a load would read it, and a store
// that had to come back from its backup is written back whole at once.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Value.h"
#include "platform/storage/StoreWriter.h"

namespace morvi::platform {

class LocalStore {
public:
    using Field = std::shared_ptr<Value>;

    // Points of a flush, for tests that stop a flush half-way: the file's
    // temporary copy, the file replaced, then the backup the same way.
    enum class FlushStep { TempOpened, TempHalfWritten, TempWritten, TempSynced, Replaced, BackupSynced, BackupReplaced };
    using FlushHook = std::function<void(FlushStep)>;

    // Where the data read at opening came from.
    enum class Origin {
        Nothing,   // neither file nor backup: a fresh device, or both copies gone
        File,      // the file itself
        Backup,    // the file was missing or damaged; the backup stood in
        Defaults,  // the file and its backup were damaged: nothing read
    };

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

    const std::string& name() const { return m_files.name; }
    const std::filesystem::path& file() const { return m_files.file; }
    Origin origin() const { return m_origin; }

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

    // Writes every field to the device, file and backup; false when the
    // device refused one of them (the other then still holds a whole save).
    // Waits first for a write this store handed to a writer.
    bool flush();
    // The same write, on the writer's thread: only the bytes are made here.
    // The writer must outlive the store. False when the data cannot be kept
    // (nothing is then written).
    bool flushOn(StoreWriter& writer);
    // Drops every field, in memory and on the device.
    void clear();

    void setFlushStepHook(FlushHook hook) { m_flushStepHook = std::move(hook); }

private:
    struct Files {
        std::string name;
        std::filesystem::path folder, file, temp, backup, backupTemp;
    };

    void load();
    void install(Value data);
    std::optional<std::string> bytes() const;
    void waitForWriter();
    // The device writes of one flush; safe on any thread.
    static bool write(const Files& files, const std::string& bytes, const FlushHook& hook);

    Files m_files;
    std::filesystem::path m_corrupt;
    std::map<std::string, Field, std::less<>> m_fields;
    Origin m_origin = Origin::Nothing;
    // The writer of the last flushOn, until a later flush waited for it.
    StoreWriter* m_writer = nullptr;
    FlushHook m_flushStepHook;
};

}  // namespace morvi::platform
