// The multi-line text item in a sheet: layout, caret keys, selection,
// clipboard, wheel and drag scrolling, special characters, driven by a
// script.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/text_editor.h"
#include "platform/kav_env.h"
#include "tests/toolkit/toolkit_fixture.h"

using TextEditor = Toolkit;

namespace {

// Editor at content (20, 20)-(20 + width, 20 + height).
constexpr int EX = 20, EY = 20;

struct Editor {
  char* buffer = nullptr;
  int area = -1;
  Text_Editor_State* state = nullptr;
  ~Editor() { std::free(buffer); }
  void open(const char* text, int capacity, int width, int height) {
    buffer = Copy_Text_for_Editor(text, capacity);
    area = Toolkit::open_sheet();
    Add_Text_Editor_to_View_Area(area, EX, EY, EX + width, EY + height, buffer, capacity,
                                 Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 255, 255), 1,
                                 nullptr);
    state = reinterpret_cast<Text_Editor_State*>(Get_View_Area_Slot(area)->tail->object2);
    Add_Label_to_View_Area(area, 20, 400, "unten", 4096, 0, 0);
    Finish_View_Area_Layout(area);
  }
  // Screen point of character boundary `column` on display line `line`
  // (first visible line 0).
  std::string at_char(int column, int line) const {
    return Toolkit::at(Toolkit::sx(area, EX + 7 + (column ? 8 * column - 1 : 0)),
                       Toolkit::sy(area, EY + 12 + 14 * line));
  }
  std::string outside() const { return Toolkit::at(Toolkit::sx(area, 300), Toolkit::sy(area, 250)); }
  int caret() const { return static_cast<int>(state->caret - buffer); }
  std::vector<int> starts() const {
    std::vector<int> v;
    for (int i = 0; i < state->line_count; ++i) v.push_back(static_cast<int>(state->lines[i] - buffer));
    return v;
  }
};

// Caret offsets seen while the editor waits.
std::vector<int> seen;
void note_caret(void* editor) { seen.push_back(static_cast<Editor*>(editor)->caret()); }

}  // namespace

TEST_F(TextEditor, TypingIntoAnEmptyLineKeepsTheLineBreakLast) {
  Editor e;
  e.open(nullptr, 100, 300, 100);
  EXPECT_STREQ(e.buffer, "\n");
  EXPECT_EQ(e.starts(), (std::vector<int>{0, 1}));  // one empty line and the end
  script("click " + e.at_char(0, 0) + "\ntype abc\nclick " + e.outside() + "\nkey Esc\n");
  // The click that leaves the editor reaches the sheet as a click of its own.
  EXPECT_EQ(run_sheet(e.area), (std::vector<int>{0, 0}));
  EXPECT_STREQ(e.buffer, "abc\n");
  EXPECT_EQ(e.caret(), 3);
  EXPECT_EQ(e.state->length, 4);
  EXPECT_TRUE(KAVTest_Text_Visible("abc"));
}

TEST_F(TextEditor, LinesWrapAfterTheirLastBlankOrAtTheWidth) {
  // 97 pixels wide: 77 for the text, exactly ten characters (8 * 10 - 3).
  struct Case {
    std::string text;
    std::vector<int> starts;
  };
  std::string word(200, 'x');
  std::vector<int> hard;
  for (int i = 0; i < 20; ++i) hard.push_back(10 * i);
  hard.push_back(201);
  const Case cases[] = {
      {"aaaa bbbb cccc\n", {0, 10, 15}},
      {"aaaa bbbbbb\n", {0, 5, 12}},
      {"kurz\n\nzwei\n", {0, 5, 6, 11}},
      {word + "\n", hard},
      {"ohne Umbruch", {0, 5}},  // its last line holds the end: no empty line after it
  };
  for (const Case& c : cases) {
    Editor e;
    e.open(c.text.c_str(), 1000, 97, 100);
    EXPECT_EQ(e.starts(), c.starts) << c.text;
    Destroy_All_View_Areas();
    Undefine_Prop_Sheet();
  }
}

TEST_F(TextEditor, CaretKeysEditingKeysAndCodePage850) {
  Editor e;
  e.open("erste\nzweite Zeile\ndritte\n", 200, 400, 120);
  seen.clear();
  script("click " + e.at_char(0, 0) + "\nkey End\n");
  KAVTest_Call(note_caret, &e);          // 5: before the first line break
  script("key Down\n");
  KAVTest_Call(note_caret, &e);          // 11: the same column on line 2
  script("key Ctrl+End\n");
  KAVTest_Call(note_caret, &e);          // 25: the last character
  script("key Delete\nkey Right\n");     // the last character stays, the caret too
  KAVTest_Call(note_caret, &e);
  script("key Ctrl+Home\nkey Backspace\nkey Left\n");  // nothing before the first
  KAVTest_Call(note_caret, &e);
  script("key Down\nkey Down\nkey Down\n");            // no further than the last line
  KAVTest_Call(note_caret, &e);
  script("key Up\nkey Home\nkey Delete\nkey Enter\n");  // line 2: "zweite" -> "\nweite"
  KAVTest_Type("Maß ä");
  script("key Backspace\nclick " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  EXPECT_EQ(seen, (std::vector<int>{5, 11, 25, 25, 0, 19}));
  EXPECT_STREQ(e.buffer, "erste\n\nMa\xE1 weite Zeile\ndritte\n");
  EXPECT_EQ(e.state->length, static_cast<int>(std::strlen(e.buffer)));
}

TEST_F(TextEditor, ATextWithoutAFinalLineBreakIsReachedAtItsEnd) {
  // The end of the text, by End, Ctrl+End, Right or a click past the
  // last character: what is typed there is appended.
  const char* ways[] = {"key End\n", "key Ctrl+End\n", "key End\nkey Right\nkey Right\n"};
  for (const char* way : ways) {
    Editor e;
    e.open("(Decke über EG)", 100, 300, 100);
    script("click " + e.at_char(0, 0) + "\n" + way + "type XY\nclick " + e.outside() + "\nkey Esc\n");
    run_sheet(e.area);
    EXPECT_STREQ(e.buffer, "(Decke über EG)XY") << way;
    Destroy_All_View_Areas();
    Undefine_Prop_Sheet();
  }
  Editor e;
  e.open("zwei\nZeilen", 100, 300, 100);
  script("click " + e.at_char(30, 1) + "\ntype !\nkey Ctrl+A\nkey Ctrl+C\nclick " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  EXPECT_STREQ(e.buffer, "zwei\nZeilen!");
  char clip[64] = "";
  KAVGetClipboardText(clip, sizeof clip);
  EXPECT_STREQ(clip, "zwei\nZeilen!");  // select all takes the whole text
}

TEST_F(TextEditor, CutKeepsTheSelectionWhenTheClipboardRefusesIt) {
  Editor e;
  e.open("behalten\n", 100, 300, 100);
  KAVSetClipboardHandlers([](char* b, int) { return b[0] = 0, 0; }, [](const char*) { return 1; });
  script("click " + e.at_char(0, 0) + "\nkey Ctrl+A\nkey Ctrl+X\nclick " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  KAVSetClipboardHandlers(nullptr, nullptr);
  EXPECT_STREQ(e.buffer, "behalten\n");
}

TEST_F(TextEditor, SelectAllCopyCutAndPaste) {
  Editor e;
  e.open("eins zwei\ndrei\n", 25, 300, 100);
  KAVSetClipboardText("");
  script("click " + e.at_char(2, 0) + "\nkey Ctrl+A\nkey Ctrl+C\n");
  struct Clip {
    std::string text;
  } clip;
  KAVTest_Call([](void* c) {
    char b[64] = "";
    KAVGetClipboardText(b, sizeof b);
    static_cast<Clip*>(c)->text = b;
  }, &clip);
  // Cut all, paste twice: the second paste stops at the capacity.
  script("key Ctrl+X\nkey Ctrl+V\nkey Ctrl+V\nclick " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  EXPECT_EQ(clip.text, "eins zwei\ndrei");  // all but the final line break
  EXPECT_STREQ(e.buffer, "eins zwei\ndreieins zwei\n\n");
  EXPECT_EQ(e.state->length, 25);
}

TEST_F(TextEditor, PasteTakesAtMost5000CharactersAndOnlyText) {
  struct Case {
    int capacity;
    std::string clipboard;
    std::size_t length;
    const char* text;  // null: not compared
  };
  const Case cases[] = {
      {8000, std::string(6000, 'y'), 5001, nullptr},
      {11, std::string(40, 'z'), 11, "zzzzzzzzzz\n"},
      {100, "a\r\nb\rc\x01\td", 7, "a\nb\ncd\n"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.open(nullptr, c.capacity, 300, 100);
    KAVSetClipboardText(c.clipboard.c_str());
    script("click " + e.at_char(0, 0) + "\nkey Ctrl+V\nclick " + e.outside() + "\nkey Esc\n");
    run_sheet(e.area);
    EXPECT_EQ(std::strlen(e.buffer), c.length);
    if (c.text) {
      EXPECT_STREQ(e.buffer, c.text);
    }
    Destroy_All_View_Areas();
    Undefine_Prop_Sheet();
  }
}

TEST_F(TextEditor, FullBufferDropsWhatIsTyped) {
  Editor e;
  e.open(nullptr, 5, 300, 100);
  script("click " + e.at_char(0, 0) + "\ntype abcdefg\nclick " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  EXPECT_STREQ(e.buffer, "abcd\n");
  EXPECT_EQ(e.buffer[5], 0);
}

TEST_F(TextEditor, DraggingBelowScrollsWhileTheSelectionGrowsAndLeavingShowsTheTop) {
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "Zeile " + std::to_string(i) + "\n";
  Editor e;
  e.open(text.c_str(), 1000, 300, 64);  // (64 - 22) / 14: lines 0..3 visible
  EXPECT_EQ(e.state->visible_lines, 3);
  int below = sy(e.area, EY + 64 + 10);
  // Into the editor first; the press after that selects.
  script("click " + e.at_char(0, 0) + "\npress " + e.at_char(0, 0) + "\nmove " + at(sx(e.area, EX + 40), below) +
         "\ntick\ntick\ntick\n");
  struct Peek {
    Editor* e;
    int first;
    bool selected;
  } peek{&e, 0, false};
  KAVTest_Call([](void* p) {
    auto* k = static_cast<Peek*>(p);
    k->first = k->e->state->first_line;
    k->selected = k->e->state->selection_start == k->e->buffer &&
                  k->e->state->selection_end == k->e->state->caret;
  }, &peek);
  script("release " + at(sx(e.area, EX + 40), below) + "\n");
  // The wheel inside the editor moves the view one line per notch.
  struct Wheel {
    Editor* e;
    int first;
  } wheel{&e, -1};
  script("wheel 1 " + e.at_char(1, 1) + "\n");
  KAVTest_Call([](void* p) { static_cast<Wheel*>(p)->first = static_cast<Wheel*>(p)->e->state->first_line; }, &wheel);
  script("click " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  EXPECT_EQ(peek.first, 4);  // one line on the move, one per tick
  EXPECT_TRUE(peek.selected);
  EXPECT_EQ(wheel.first, 4);  // release: caret kept visible (5), then one line up
  EXPECT_EQ(e.state->first_line, 0);
  EXPECT_EQ(e.state->selection_start, nullptr);
  EXPECT_TRUE(KAVTest_Text_Visible("Zeile 1"));
}

TEST_F(TextEditor, RightClickInsertsASpecialCharacter) {
  Editor e;
  e.open("ab\n", 100, 300, 100);
  // The menu entry, then the fifth character of the table (0x84).
  script("click " + e.at_char(1, 0) + "\nrclick " + e.at_char(1, 0) +
         "\nkey Down\nkey Enter\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Enter\n");
  script("click " + e.outside() + "\nkey Esc\n");
  run_sheet(e.area);
  EXPECT_STREQ(e.buffer, "a\x84" "b\n");
}

TEST_F(TextEditor, CopyForEditorIsZeroFilledAndBounded) {
  char* b = Copy_Text_for_Editor("abcdef", 4);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::memcmp(b, "abcd\0", 5), 0);
  std::free(b);
  b = Copy_Text_for_Editor(nullptr, 8);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::memcmp(b, "\n\0\0\0\0\0\0\0\0", 9), 0);
  std::free(b);
}
