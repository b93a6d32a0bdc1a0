// Fields that are destroyed while bound: they leave every binding at once,
// also in the middle of a refresh, and the fields that live stay bound.
// Under the sanitizers a freed field being worded is a hard failure.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeField.h"
#include "localisation/Localization.h"
#include "platform/signals/Signal.h"
#include "support/Joined.h"

using morvi::localisation::Localization;
using morvi::localisation::test::CallLog;
using morvi::localisation::test::FakeField;
using morvi::localisation::test::newField;
using morvi::testsupport::joined;

namespace {

std::unique_ptr<FakeField> ownedField(const std::string& name, CallLog log) {
    auto field = std::make_unique<FakeField>();
    field->name = name;
    field->log = std::move(log);
    return field;
}

// The three ways of binding, by the kind's name.
void bind(FakeField& field, char kind) {
    switch (kind) {
        case 'b': Localization::_mapAndUpdateBasic(&field, "#BUTTON_OK"); break;
        case 'a': Localization::_mapAndUpdateAdvanced(&field, "#BUTTON_NO", "!"); break;
        case 's': Localization::_mapAndUpdateAdvancedSubstitue(&field, "#GLOBAL_ACHIEVEMENTS_LOCK", 30); break;
    }
}

struct Refreshes {
    int count = 0;
    morvi::platform::SlotId id = Localization::SIGNAL_REFRESH_LOCALIZACTION.add([this] { ++count; });
    ~Refreshes() { Localization::SIGNAL_REFRESH_LOCALIZACTION.remove(id); }
};

}  // namespace

TEST(FieldLifetime, ADestroyedFieldLeavesEveryKindOfBinding) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    // Each kind alone, and one field bound all three ways.
    for (const std::string kinds : {"b", "a", "s", "bas"}) {
        CallLog log = std::make_shared<std::vector<std::string>>();
        FakeField& before = newField("before", log);
        auto gone = ownedField("gone", log);
        FakeField& after = newField("after", log);
        for (char kind : kinds) {
            bind(before, kind);
            bind(*gone, kind);
            bind(after, kind);
        }
        gone.reset();
        log->clear();
        Refreshes refreshes;
        Localization::_disposeAllMapTextures();
        Localization::_initLanguages(Localization::_LNG_SLOVAK);
        EXPECT_EQ(refreshes.count, 1) << kinds;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < kinds.size(); ++i) expected.insert(expected.end(), {"before", "after"});
        EXPECT_EQ(*log, expected) << kinds;
        EXPECT_EQ(before.disposed, 1) << kinds;
        EXPECT_EQ(after.shown(), before.shown()) << kinds;
        Localization::_initLanguages(Localization::_LNG_ENGLISH);
    }
}

TEST(FieldLifetime, FieldsDestroyedDuringARefreshAreSkippedAndTheRestWorded) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    CallLog log = std::make_shared<std::vector<std::string>>();
    // Plain fields p0..p199, then one composed and one substituted field.
    // p150, when worded, destroys every plain field worded before it, all
    // but the last after it, and the substituted field still to come: were
    // the list packed mid-walk, p199 would slip behind the walk.
    std::vector<std::unique_ptr<FakeField>> plain;
    for (int i = 0; i < 200; ++i) {
        plain.push_back(ownedField(joined("p", i), log));
        bind(*plain.back(), 'b');
    }
    auto composed = ownedField("composed", log);
    auto substituted = ownedField("substituted", log);
    bind(*composed, 'a');
    bind(*substituted, 's');
    plain[150]->onSetText = [&] {
        for (int i = 0; i < 199; ++i)
            if (i != 150) plain[i].reset();
        substituted.reset();
    };
    log->clear();
    Refreshes refreshes;
    Localization::_initLanguages(Localization::_LNG_CZECH);
    std::vector<std::string> expected;
    for (int i = 0; i <= 150; ++i) expected.push_back(joined("p", i));
    expected.insert(expected.end(), {"p199", "composed"});
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_EQ(plain[199]->shown(), "OK");
    EXPECT_EQ(composed->shown(), "NE!");

    // The survivors keep their order and new fields join behind them.
    plain[150]->onSetText = nullptr;
    auto late = ownedField("late", log);
    bind(*late, 'b');
    log->clear();
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    EXPECT_EQ(*log, (std::vector<std::string>{"p150", "p199", "late", "composed"}));
}

TEST(FieldLifetime, ARefreshListenerMayDestroyBoundFields) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    CallLog log = std::make_shared<std::vector<std::string>>();
    auto dialog = ownedField("dialog", log);
    FakeField& stays = newField("stays", log);
    bind(*dialog, 'b');
    bind(*dialog, 's');
    bind(stays, 'a');
    // A screen that rebuilds its texts once the language has changed.
    const auto slot = Localization::SIGNAL_REFRESH_LOCALIZACTION.add([&] {
        if (!dialog) return;
        dialog.reset();
        dialog = ownedField("rebuilt", log);
        bind(*dialog, 'b');
    });
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    log->clear();
    Localization::_initLanguages(Localization::_LNG_RUSSIAN);
    Localization::SIGNAL_REFRESH_LOCALIZACTION.remove(slot);
    EXPECT_EQ(*log, (std::vector<std::string>{"rebuilt", "stays", "rebuilt"}));
    dialog.reset();
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}

TEST(FieldLifetime, ManyFieldsComingAndGoingKeepTheLiveOnesInFirstBoundOrder) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    CallLog log = std::make_shared<std::vector<std::string>>();
    // A pool that hands out and takes back labels: most go, every third stays.
    std::vector<std::unique_ptr<FakeField>> kept;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        auto field = ownedField(joined("f", i), log);
        bind(*field, 'b');
        if (i % 3 == 0) {
            expected.push_back(field->name);
            kept.push_back(std::move(field));
        }
    }
    // Rebinding a live field keeps its place.
    Localization::_mapAndUpdateBasic(kept.front().get(), "#BUTTON_BACK");
    log->clear();
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(kept.front()->shown(), "SPÄŤ");
    EXPECT_EQ(kept.back()->shown(), "OK");
    kept.clear();
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}
