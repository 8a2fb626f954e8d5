// One type size per role in a dialog: labels built alike take the size the longest of them needs, grow back when
// the long one gets shorter (a language switch), and labels of other roles keep their own.
#include <gtest/gtest.h>

#include "dialogs/DialogKit.h"
#include "dialogs/kit/SameTypeSize.h"
#include "engine/HeadlessHost.h"
#include "engine/Text.h"

using namespace engine;

namespace {

constexpr float ROW_SIZE = 28;

struct Rows {
    Text* shortName = nullptr;
    Text* longName = nullptr;
    Text* amount = nullptr;
};

Rows BuildRows(GameObject& panel) {
    const ui::kit::TextOptions options{ROW_SIZE, FontStyle::Bold, ui::style::INK, TextAlign::Left};
    Rows rows;
    rows.shortName = &ui::kit::AddPlainLabel(panel, "Name", "Keys", {0, 100}, {180, 50}, options);
    rows.longName = &ui::kit::AddPlainLabel(panel, "Name", "Keys", {0, 0}, {180, 50}, options);
    rows.amount = &ui::kit::AddPlainLabel(panel, "Amount", "40", {200, 0}, {100, 50}, options);
    return rows;
}

}  // namespace

TEST(SameTypeSize, LabelsOfOneRoleShareTheSizeTheLongestNeedsAndGrowBack) {
    HeadlessHost host("", 360, 640);
    ASSERT_TRUE(host.Ok());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {720, 1280};
    canvas.AddComponent<SameTypeSize>();
    const Rows rows = BuildRows(canvas);
    host.Step();
    EXPECT_EQ(rows.shortName->fontSize, ROW_SIZE);
    EXPECT_EQ(rows.longName->fontSize, ROW_SIZE);

    rows.longName->SetText("Puntos de habitación extra");
    host.Step();
    const float shared = rows.longName->fontSize;
    EXPECT_LT(shared, ROW_SIZE * 0.9f) << "the long name needs smaller type";
    EXPECT_EQ(rows.shortName->fontSize, shared) << "the short name of the same role follows it";
    EXPECT_NEAR(rows.shortName->DrawnFontSize(), rows.longName->DrawnFontSize(), 1.0f);
    EXPECT_EQ(SameTypeSize::FittingSize(*rows.longName, shared), shared) << "and the long one fits at that size";
    EXPECT_EQ(rows.amount->fontSize, ROW_SIZE) << "another role keeps its own size";

    // A hidden label does not hold the others down; a shorter text lets the role grow back to its built size.
    rows.longName->gameObject().SetActive(false);
    host.Step();
    EXPECT_EQ(rows.shortName->fontSize, ROW_SIZE);
    rows.longName->gameObject().SetActive(true);
    rows.longName->SetText("Llaves");
    host.Step();
    EXPECT_EQ(rows.shortName->fontSize, ROW_SIZE);
    EXPECT_EQ(rows.longName->fontSize, ROW_SIZE);
}
