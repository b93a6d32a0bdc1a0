#pragma once
// A text field that records what the localisation service does to it.
// newField() keeps its fields alive until the program ends, for tests that
// bind fields without caring when they go.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "localisation/ILocalizedField.h"

namespace morvi::localisation::test {

// Shared by the fields of one test, so that it can see the order of calls.
using CallLog = std::shared_ptr<std::vector<std::string>>;

struct FakeField : ILocalizedField {
    std::string name;
    CallLog log;
    std::vector<std::string> texts;
    int disposed = 0;
    std::function<void()> onSetText;

    void _setText(const std::string& text) override {
        texts.push_back(text);
        if (log) log->push_back(name);
        if (onSetText) onSetText();
    }
    void _disposeTexture() override { ++disposed; }

    const std::string& shown() const {
        static const std::string nothing = "<nothing set>";
        return texts.empty() ? nothing : texts.back();
    }
};

inline FakeField& newField(const std::string& name = {}, CallLog log = {}) {
    static std::deque<std::unique_ptr<FakeField>> fields;
    fields.push_back(std::make_unique<FakeField>());
    fields.back()->name = name;
    fields.back()->log = std::move(log);
    return *fields.back();
}

}  // namespace morvi::localisation::test
