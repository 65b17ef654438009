// Message boxes, menus, the special characters and the help viewer.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/window/window_fixture.h"

using Dialogs = Screen;

TEST_F(Dialogs, AnswerIsYesByKeyButtonOrDefault) {
  struct Case {
    const char* input;
    int default_answer, answer;
  };
  // Enter gives the default answer, while Esc and closing the box mean no even if the default is
  // yes. The letters j and n answer in either case of the default, j also as a capital, and
  // another key such as x leaves the box waiting.
  const Case cases[] = {{"key Enter", 1, 1}, {"key Enter", 0, 0}, {"key Esc", 1, 0},
                        {"key j", 0, 1},     {"key n", 1, 0},     {"key x\nkey J", 0, 1},
                        {"close", 1, 0}};
  for (const Case& c : cases) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    // The input is queued before the call, because Answer_is_Yes returns only once it has its
    // answer.
    script(c.input);
    EXPECT_EQ(Answer_is_Yes(c.default_answer), c.answer) << c.input;
    EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  }
  EXPECT_STREQ(KAVTest_Last_Message(), "Aktuelle Bearbeitung abbrechen?\n");
  // The buttons, and a box with a title and the warning sign.
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 5, 5);
  Fill_Message("aktuellen Lastfall löschen?");
  Fill_Message(" ");
  Fill_Message("Wenn diesem Lastfall bereits");
  bool seen = false;
  // The function is queued like a key and runs when its turn comes, while the box is open. Queued
  // after the button it would find the box gone.
  KAVTest_Call([](void* p) {
    *static_cast<bool*>(p) = KAVTest_Text_Visible("Warnung") && KAVTest_Text_Visible("Wenn diesem Lastfall bereits");
  }, &seen);
  // The default is no here, so the yes can only come from the button.
  script("button 1");
  EXPECT_EQ(Answer_is_Yes(0), 1);
  EXPECT_TRUE(seen);
  Init_Message();
  Fill_Message("Lesefehler !!!");
  script("key Enter");
  Draw_Message();
  EXPECT_EQ(KAVTest_Pending(), 0);
}

TEST_F(Dialogs, PrintMessageIsABoxItsLinesWrappedToTheScreen) {
  // A message being put together is not disturbed by one printed between.
  Init_Message();
  Fill_Message("vorher");
  // A word of 150 letters without a blank is wider than the box, so it has to be broken inside.
  std::string path(150, 'p');
  std::string text = "Kurz\nDie Liste steht in " + path;
  std::vector<std::string> seen;
  KAVTest_Call([](void* p) {
    auto* texts = static_cast<std::vector<std::string>*>(p);
    for (int i = 0; i < KAVTest_Text_Count(); ++i) {
      KAVTest_Text t;
      KAVTest_Get_Text(i, &t);
      texts->push_back(t.text);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      // The title bar of the topmost sheet, index count - 1, gives the left and right edge that
      // each text has to keep within.
      KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &x1, &y1, &x2, &y2);
      EXPECT_TRUE(t.x1 >= x1 && t.x2 <= x2) << t.text;
    }
  }, &seen);
  script("key Enter");
  PrintMessage(text.c_str());
  EXPECT_EQ(KAVTest_Pending(), 0);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  // The record of the last message keeps the text as it was given, without the breaks added for
  // the screen.
  EXPECT_EQ(KAVTest_Last_Message(), text + "\n");
  std::string joined;
  for (const std::string& s : seen)
    if (s != "Meldung") joined += s + "|";
  // The bars show where lines end: the given break after "Kurz" is kept, and the long word starts
  // a line of its own instead of filling up the one before. The title is left out of the joined
  // text.
  EXPECT_NE(joined.find("Kurz|Die Liste steht in|ppp"), std::string::npos) << joined;
  script("key Enter");
  Draw_Message();
  EXPECT_STREQ(KAVTest_Last_Message(), "vorher\n");
}

TEST(MessagesWithoutInput, GoToStandardErrorAndAnswerNo) {
  Init_Helpview(nullptr, nullptr);
  testing::internal::CaptureStderr();
  Init_Message();
  Fill_Message("ABBRUCH");
  Fill_Message("KAV ist nicht korrekt installiert");
  Draw_Message();
  Init_Message();
  Fill_Message("Wirklich?");
  // The default is yes, yet without anyone to answer the result is no, so nothing is agreed to
  // unasked.
  EXPECT_EQ(Answer_is_Yes(1), 0);
  Helpview("GLOBAL_HELP");
  PrintMessage("Zeile 1\nZeile 2");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ABBRUCH\nKAV ist nicht korrekt installiert\nWirklich?\nHilfe «GLOBAL_HELP»\nZeile 1\nZeile 2\n");
}

namespace {
int actions = 0;
// The result tells how often the function ran: 41 from the menu below means that it was called
// once and that its value became the result of the menu.
int action(void) { return 40 + ++actions; }
}  // namespace

TEST_F(Dialogs, MenusAtThePointerWithSubmenusAndActions) {
  Menue_Entry sort_entries[] = {{"aufsteigend", 1, 11, nullptr, nullptr}, {"absteigend", 1, 12, nullptr, nullptr}};
  Menue sort = {nullptr, nullptr, 2, sort_entries};
  // The second member is the state of an entry: 1 can be chosen, -1 is greyed and 0 is not shown.
  // An entry leads on to a code, a function or a submenu.
  Menue_Entry entries[] = {{"Spalte sortieren", 1, 0, nullptr, &sort},
                           {"Spalte belegen", -1, 2, nullptr, nullptr},
                           {"verborgen", 0, 3, nullptr, nullptr},
                           {"Sonderzeichen", 1, 0, action, nullptr}};
  Menue menu = {"Spalte", "_SPEC", 4, entries};
  msStCu(100, 100);
  // Rows of 16 pixels below a title row: the submenu opens beside its entry.
  script("click 110 125\nclick 300 145");
  // The first click opens the submenu, and 12 is the code of its second entry. The code 0 of the
  // entry that leads there is not returned.
  EXPECT_EQ(Menue_Manager(&menu), 12);
  msStCu(100, 100);  // the menu opens at the pointer
  // The rows lie at y 125, 141 and 157. The hidden entry takes no row, so the third one is
  // "Sonderzeichen". The menu is still open for the second click because the greyed entry did not
  // close it.
  script("click 110 141\nclick 110 157");  // the greyed entry does nothing
  EXPECT_EQ(Menue_Manager(&menu), 41);
  script("key Esc");
  EXPECT_EQ(Menue_Manager(&menu), -1);
  msStCu(100, 100);
  // A press outside the menu ends it with -1, just as Esc does.
  script("click 700 500");
  EXPECT_EQ(Menue_Manager(&menu), -1);
  // The special characters: a table of 16 by 8 from byte 128 on.
  msStCu(10, 10);
  // From the pointer at (10, 10) the table starts 10 to the right and 36 down, with cells of 22 by
  // 20 pixels. Column 4 of row 1 is hit 5 pixels inside its corner, at (113, 71), which stands for
  // byte 128 + 16 + 4 = 148.
  script("click " + std::to_string(10 + 10 + 4 * 22 + 5) + " " + std::to_string(10 + 36 + 1 * 20 + 5));
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 128 + 16 + 4);
  script("key Esc");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

namespace {
std::string shipped(const char* name) { return std::string(TORVA_SOURCE_DIR) + "/data/private/" + name; }
}  // namespace

TEST_F(Dialogs, HelpFindsTopicsInEveryFileAndFollowsLinks) {
  Init_Helpview(TORVA_SOURCE_DIR "/data/private", "KLW_000.HLP");
  Append_Helpfile((shipped("TORVA.hlp")).c_str());
  Append_Helpfile((shipped("KLW_100.HLP")).c_str());  // found without regard to case
  bool topic = false, linked = false, missing = false;
  // The two looks stand on either side of the click in the queue: this one sees the topic asked
  // for, the next one the topic behind the link.
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Mauerwerksbemessung"); }, &topic);
  // The first line of the topic that leads on: "-> klw100_last ...".
  script("click 300 " + std::to_string((600 - 440) / 2 + 34 + 14 + 15 * 18 - 4));
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Bemessungsgrößen an maßgebenden Punkten"); }, &linked);
  script("button 4\nbutton 1");
  Helpview("GLOBAL_KLW_100");
  EXPECT_TRUE(topic);
  EXPECT_TRUE(linked);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("ist keine Hilfe vorhanden"); }, &missing);
  script("key Esc");
  // A key that is in no file still opens the viewer, with a notice instead of a topic, so this
  // call too needs the Esc queued before it.
  Helpview("GIBT_ES_NICHT");
  EXPECT_TRUE(missing);
}

namespace {

// The code with its comments blanked out, string and character literals
// kept as they are.
std::string without_comments(const std::string& code) {
  // Comments are overwritten with blanks and not cut out, so length, line breaks and positions
  // stay those of the file.
  std::string out = code;
  for (std::size_t i = 0; i < out.size(); ++i) {
    char c = out[i];
    // Literals are stepped over as a whole, so that two slashes inside a string do not start a
    // comment. A backslash takes the next character with it, and an escaped quote does not end the
    // literal.
    if (c == '"' || c == '\'') {
      for (++i; i < out.size() && out[i] != c; ++i)
        if (out[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
      for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
      // The search starts behind the opening pair, so its star cannot serve for the closing one as
      // well. A comment that never ends runs to the end of the text.
      std::size_t end = out.find("*/", i + 2);
      end = end == std::string::npos ? out.size() : end + 2;
      for (; i < end; ++i)
        if (out[i] != '\n') out[i] = ' ';
      // The loop above stops on the first character after the comment and the outer loop steps on
      // once more. Without this step back that character, perhaps an opening quote, would be
      // missed.
      --i;
    }
  }
  return out;
}

// The text between the bracket at open and the one that closes it.
std::string enclosed(const std::string& code, std::size_t open) {
  // The character at open must be a bracket; anything but a round one is taken as a curly one.
  // Only brackets of this kind are counted, so "(a(b), c)" gives "a(b), c". If the closing one is
  // missing, the result is empty.
  const char opening = code[open], closing = opening == '(' ? ')' : '}';
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    // Brackets inside a string are text and must not change the depth.
    if (code[i] == '"') {
      for (++i; i < code.size() && code[i] != '"'; ++i)
        if (code[i] == '\\') ++i;
    } else if (code[i] == opening) {
      ++depth;
    } else if (code[i] == closing && --depth == 0) {
      return code.substr(open + 1, i - open - 1);
    }
  }
  return "";
}

// The string literals of a piece of code, in order.
std::vector<std::string> literals(const std::string& code) {
  std::vector<std::string> found;
  for (std::size_t i = code.find('"'); i != std::string::npos; i = code.find('"', i + 1)) {
    std::size_t end = i + 1;
    while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
    // The text is kept as written in the code, with escapes such as \n still as two characters.
    found.push_back(code.substr(i + 1, end - i - 1));
    // Going on from the closing quote matters: the next search would otherwise take it for the
    // start of another literal.
    i = end;
  }
  return found;
}

// Where each opening of word (a name and its bracket) stands, the bracket's index.
std::vector<std::size_t> openings(const std::string& code, const std::string& word) {
  std::vector<std::size_t> at;
  for (std::size_t i = code.find(word); i != std::string::npos; i = code.find(word, i + 1)) {
    // A letter, digit or underscore in front means a longer name: "snprintf(" inside "vsnprintf("
    // does not count.
    if (i > 0 && (std::isalnum(static_cast<unsigned char>(code[i - 1])) || code[i - 1] == '_')) continue;
    at.push_back(i + word.size() - 1);
  }
  return at;
}

bool key_like(const std::string& text) {
  // Keys are letters, digits and underscores and do not start with a digit. That sorts out titles
  // with blanks and formats such as "%s", so the scan below may offer any literal it meets.
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// The help keys the code asks for by name: the key-like literals among the
// arguments of Helpview and Add_Help_to_PS, the help key of a menu (its
// second member), the values given to help-key members and the last
// argument of a snprintf into one.
std::set<std::string> help_keys_in_code() {
  std::set<std::string> keys;
  auto add = [&keys](const std::string& key) {
    if (key_like(key)) keys.insert(key);
  };
  for (const char* folder : {"platform", "common", "nad", "nad_pages", "material", "model", "calc", "frame",
                             "actions", "nachweise", "tools"}) {
    // The iterator throws if a folder does not exist, so a renamed folder makes the test fail
    // instead of dropping out of the scan unnoticed.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(TORVA_SOURCE_DIR) + "/" + folder)) {
      std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string code =
          without_comments(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
      for (const char* call : {"Helpview(", "Add_Help_to_PS("})
        for (std::size_t open : openings(code, call))
          for (const std::string& l : literals(enclosed(code, open))) add(l);
      for (std::size_t open : openings(code, "snprintf(")) {
        std::string args = enclosed(code, open);
        std::vector<std::string> l = literals(args);
        // Only the destination, the text before the first comma, decides whether the call counts.
        // The last literal is taken since it may follow a format: of "%s", "KEY" it is KEY. If the
        // format itself is last, add turns it down.
        if (args.substr(0, args.find(',')).find("help_") != std::string::npos && !l.empty()) add(l.back());
      }
      for (std::size_t at = code.find("Menue "); at != std::string::npos; at = code.find("Menue ", at + 1)) {
        // The first of these characters tells what follows the type name: a brace starts the
        // members, while a semicolon or round bracket means a plain declaration or a function.
        std::size_t open = code.find_first_of("{;()", at);
        if (open == std::string::npos || code[open] != '{') continue;
        std::string members = enclosed(code, open);
        std::size_t comma = members.find(',');
        if (comma == std::string::npos) continue;
        // The second member lies between the first two commas: {"Spalte", "_SPEC", 4, entries}
        // gives _SPEC. A nullptr there holds no literal and adds nothing. Without a second comma
        // the piece runs to the end of the members.
        std::vector<std::string> second =
            literals(members.substr(comma + 1, members.find(',', comma + 1) - comma - 1));
        if (!second.empty()) add(second.front());
      }
      for (std::size_t at = code.find("help_"); at != std::string::npos; at = code.find("help_", at + 1)) {
        std::size_t i = at;
        while (i < code.size() && (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '_')) ++i;
        while (i < code.size() && code[i] == ' ') ++i;
        // Behind the rest of the name and its blanks there must be a single equals sign; a
        // comparison with == gives no value to the member.
        if (i + 1 >= code.size() || code[i] != '=' || code[i + 1] == '=') continue;
        // The value has to start with a literal, on the same line or a later one. Whatever else is
        // assigned, such as a variable, is passed over.
        std::size_t quote = code.find_first_not_of(" \n", i + 1);
        if (quote == std::string::npos || code[quote] != '"') continue;
        add(code.substr(quote + 1, code.find('"', quote + 1) - quote - 1));
      }
    }
  }
  return keys;
}

}  // namespace

TEST(HelpFiles, HoldTheKeysTheProgramAsksFor) {
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TORVA_SOURCE_DIR) + "/data/private")) {
    std::string ext = entry.path().extension().string();
    if (ext != ".hlp" && ext != ".HLP") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The keys named next guard the loop at the end: a scan that found nothing would leave it
  // without a round, and the test would pass without having looked at a help file.
  std::set<std::string> keys = help_keys_in_code();
  // The scan sees the sheets of the module and of the editors.
  for (const char* key : {"global_klw_100", "material_100", "FINISH_QRN_000", "_SPEC", "XNCHW_NEWLKOM",
                          "XEINW_GLOBAL", "XNCHW_GLOBAL"})
    EXPECT_EQ(keys.count(key), 1u) << key;
  // A topic is headed by its key in square brackets. Searching with both brackets keeps a longer
  // key from standing in for a shorter one, and upper and lower case must agree. Each missing key
  // is reported, as the loop goes on after a failure.
  for (const std::string& key : keys) EXPECT_NE(all.find("[" + key + "]"), std::string::npos) << key;
}
