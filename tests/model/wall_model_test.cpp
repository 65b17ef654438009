/*
 * Drives the wall model through its text file format: a model is filled, written to a temporary
 * stream, sometimes damaged as text, and read into a second model that is then compared. Reading
 * returns 0 for success, 1 for a read error and 2 for data that was read but is not allowed, and
 * the failure text carries the matching prefix. Validation of a model in memory is checked beside
 * the file path, so both must give the same reason. The fixture owns the two models and releases
 * what hangs on them. The norm id for the options is set outside any model, so tests that depend
 * on it set it themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "frame/startup.h"
#include "model/model_100.h"
#include "model/mwbemop.h"

namespace {

// The rewind does two jobs: it starts at the first byte, and it is the repositioning the C library
// demands between writing to a stream and reading from it.
std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string text;
  // An int, because a char could not tell EOF from a byte 0xFF in the text.
  int c;
  while ((c = std::fgetc(f)) != EOF) text += static_cast<char>(c);
  return text;
}

// The caller closes the stream, which also deletes the temporary file. Without the rewind a reader
// would start at the end and find nothing.
std::FILE* file_with(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// The design-options block as its own writer puts it into a model file.
std::string options_block(int norm_id) {
  // Set before the options are created and not put back afterwards, so the id stays in force for
  // whatever runs next.
  Set_Options_Norm_Id(norm_id);
  Masonry_Design_Options* options = Create_Masonry_Options();
  std::FILE* f = std::tmpfile();
  Write_Masonry_Options(options, 0, f);
  std::string block = contents(f);
  std::fclose(f);
  Free_Masonry_Options(options);
  return block;
}

std::string written(Wall_Model* model) {
  std::FILE* f = std::tmpfile();
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand in
  // a function that returns a string.
  EXPECT_EQ(Write_Wall_Model(f, model), 0);
  std::string text = contents(f);
  std::fclose(f);
  return text;
}

// Hands back the reader's result code unchanged; the stream is closed whether the read worked or
// not, so the failure text has to be asked for after the stream is gone.
int read_text(const std::string& text, Wall_Model* model) {
  std::FILE* f = file_with(text);
  int result = Read_Wall_Model(f, model);
  std::fclose(f);
  return result;
}

struct ModelFixture : ::testing::Test {
  // Value-initialised: zero, as the global model starts.
  std::unique_ptr<Wall_Model> model = std::make_unique<Wall_Model>();
  // Starts zeroed and does not go through Init_Wall_Model. Tests that read several times reuse it,
  // so it still holds the previous result when the next read begins.
  std::unique_ptr<Wall_Model> back = std::make_unique<Wall_Model>();
  void SetUp() override {
    refresh_mode = 1;  // no boxes
    Init_Wall_Model(model.get());
  }
  // The unique_ptrs release only the models themselves. Options go back through their own
  // function, and remarks through free, which matches the strdup used to set them.
  void TearDown() override {
    for (Wall_Model* m : {model.get(), back.get()}) {
      Free_Masonry_Options(m->options);
      std::free(m->remarks);
    }
  }
  // A 2.75 m storey wall, 17.5 cm thick, one ULS point at the foot.
  void simple_wall() {
    // Call this only on a freshly initialised model: remarks is overwritten at the end without
    // being freed, so a second call in a row would lose the first string. Loops below therefore
    // run Init_Wall_Model before it.
    model->support = 1;
    model->height = 2.75;
    model->length = 1.0;
    model->thickness = 17.5;
    model->uls_count = 1;
    // The order is position, normal force, two in-between values, perpendicular moment,
    // perpendicular shear. In the file the position is not in this place: it follows on a line of
    // its own after the forces.
    model->uls_points[0] = Design_Point{2, -250.5, 0.0, 0.0, 3.2, 1.1};
    Print_Control_Settings& pc = model->print_control;
    pc.wall_dimensions = pc.material_data = pc.design_values = pc.check_parameters = 1;
    pc.at_head = pc.at_foot = pc.at_middle = pc.regulations = pc.annex_parameters = 1;
    model->remarks = strdup("a b");
  }
};

// Stands directly before the remarks count in a written file, so tests can use it as an anchor
// when they compare the end of the text.
const std::string kNadBlock = "\n\nACTIV_NADNAME\n«Deutschland»\n";

}  // namespace

TEST_F(ModelFixture, VersionEightFileIsWrittenByteForByteAndReadsBack) {
  simple_wall();
  // Spelled out by hand so that a change of format shows up even if writer and reader change
  // together. The row " 1 0 0" holds the three point counts, the lone " 2" is the point's
  // position, and " 3 a~b" is the remarks length followed by the text with its blank as a tilde.
  std::string expected = std::string(" 8\n") + " 1 2.750000 1.000000 17.500000" + " 0\n" +
                         " 1 0 0 0.000000" + " 0.000000 0.000000" + " 0.000000" + " 0\n" +
                         " -250.500000 0.000000 0.000000 3.200000 1.100000" + " 0.000000\n" +
                         " 2\n" + " 0\n" + options_block(9) + " 1 1 1 1 0 0\n" + " 1 1" +
                         " 0" + " 1" + " 1 1\n" + kNadBlock + " 3" + " a~b" + "\n";
  EXPECT_EQ(written(model.get()), expected);

  // Reads the hand-written text, not the writer's output, so the reader is tested on its own.
  ASSERT_EQ(read_text(expected, back.get()), 0);
  EXPECT_EQ(back->support, 1);
  EXPECT_EQ(back->height, 2.75);
  EXPECT_EQ(back->length, 1.0);
  EXPECT_EQ(back->thickness, 17.5);
  ASSERT_EQ(back->uls_count, 1);
  EXPECT_EQ(back->uls_points[0].position, 2);
  EXPECT_EQ(back->uls_points[0].normal_force, -250.5);
  EXPECT_EQ(back->uls_points[0].moment_perpendicular, 3.2);
  EXPECT_EQ(back->uls_points[0].shear_perpendicular, 1.1);
  // A bytewise comparison covers fields added to the settings later without a change here. It
  // would also compare padding, so it relies on both models starting out zeroed.
  EXPECT_EQ(0, std::memcmp(&back->print_control, &model->print_control,
                           sizeof model->print_control));
  ASSERT_NE(back->remarks, nullptr);
  EXPECT_STREQ(back->remarks, "a b");
  // Written again, the model read gives the same file.
  EXPECT_EQ(written(back.get()), expected);
}

TEST_F(ModelFixture, NoDesignPointsWriteZeroCountsAndNoPointLines) {
  simple_wall();
  model->uls_count = 0;
  std::string text = written(model.get());
  // The line of counts and loads must be followed at once by the next block's " 0"; with one
  // point, a line of forces and a line with its position would come in between.
  EXPECT_NE(text.find(" 0 0 0 0.000000 0.000000 0.000000 0.000000 0\n 0\n"), std::string::npos)
      << text;
  ASSERT_EQ(read_text(text, back.get()), 0);
  EXPECT_EQ(back->uls_count + back->sls_rare_count + back->sls_frequent_count, 0);
}

TEST_F(ModelFixture, ServiceabilityPointsKeepTheirPositions) {
  simple_wall();
  model->sls_rare_count = 2;
  // Only the second rare point is filled and the first stays zero, so a reader that mixed up
  // indices or read just one position would be caught.
  model->sls_rare_points[1] = Design_Point{3, -120.0, 1.0, 2.0, 3.0, 4.0};
  model->sls_frequent_count = 1;
  model->sls_frequent_points[0] = Design_Point{1, -80.25, 0.0, 0.0, 0.5, 0.0};
  ASSERT_EQ(read_text(written(model.get()), back.get()), 0);
  EXPECT_EQ(back->sls_rare_count, 2);
  EXPECT_EQ(back->sls_rare_points[1].position, 3);
  EXPECT_EQ(back->sls_rare_points[1].shear_perpendicular, 4.0);
  EXPECT_EQ(back->sls_frequent_points[0].position, 1);
  EXPECT_EQ(back->sls_frequent_points[0].normal_force, -80.25);
}

TEST_F(ModelFixture, OlderVersionsFillWhatTheyDoNotCarry) {
  // The text ends after these six values. Version 8 carries another row with head, foot,
  // direction, middle, regulations and annex, so what is expected for those below must come from
  // the reader's own defaults.
  std::string tail = " 0\n" + options_block(9) + " 1 1 0 1 0 0\n";
  // Version 2: reserved real per ULS point, no position, no further loads.
  ASSERT_EQ(read_text(" 2\n 1 2.75 1.0 17.5 1\n 1 0 0 5.0\n -100 1 2 3 4 0.0\n" + tail,
                      back.get()),
            0);
  // The fifth value on the second line of the text; the 5.0 that ends the row of counts is the
  // bearing-plate load.
  EXPECT_EQ(back->element_type, 1);
  EXPECT_EQ(back->bearing_plate_load, 5.0);
  EXPECT_EQ(back->uls_points[0].normal_force, -100.0);
  EXPECT_EQ(back->uls_points[0].shear_perpendicular, 4.0);
  // This version has no position line, so the reader has to supply 0.
  EXPECT_EQ(back->uls_points[0].position, 0);
  EXPECT_EQ(back->tension_force_z + back->moment_z + back->moment_x, 0.0);
  const Print_Control_Settings& pc = back->print_control;
  EXPECT_EQ(pc.design_values, 0);
  EXPECT_EQ(back->loads_as_resultants, 0);
  EXPECT_EQ(pc.at_head, 1);
  EXPECT_EQ(pc.at_foot, 1);
  EXPECT_EQ(pc.direction_selector, 0);
  EXPECT_EQ(pc.at_middle, 1);
  EXPECT_EQ(pc.regulations, 1);
  EXPECT_EQ(pc.annex_parameters, 1);
  EXPECT_EQ(back->remarks, nullptr);

  // Version 0: no element type and no reserved real.
  ASSERT_EQ(read_text(" 0\n 1 2.75 1.0 17.5\n 1 0 0 0.0\n -100 1 2 3 4\n" + tail, back.get()), 0);
  // The version 2 read above left a 1 here, so the 0 shows that the reader resets a value the file
  // does not carry.
  EXPECT_EQ(back->element_type, 0);
  EXPECT_EQ(back->uls_points[0].shear_perpendicular, 4.0);
  EXPECT_EQ(back->print_control.at_middle, 1);
}

// The count is taken after line ends are tidied, not from the raw string: "a\r\nb" has four
// characters in memory but is written with length 3. A line break counts as one, so "Zeile
// 1\nZeile 2" gives 7 + 1 + 7 = 15. Empty and null remarks are both written as length 0 and both
// come back as null.
TEST_F(ModelFixture, RemarksAreCountedAndKeepBlanksTildesAndLineBreaks) {
  simple_wall();
  struct Case {
    const char* remarks;
    const char* written_part;
    const char* read_back;
  } cases[] = {
      {"a b", " 3 a~b\n", "a b"},
      {"x~y", " 3 x~y\n", "x y"},  // a typed "~" comes back as a blank
      {"Zeile 1\nZeile 2", " 15 Zeile~1\nZeile~2\n", "Zeile 1\nZeile 2"},
      {"a\r\nb", " 3 a\nb\n", "a\nb"},  // a "\r" before a line break is not text
      {"a\r\r\nb", " 3 a\nb\n", "a\nb"},
      {"a\r", " 1 a\n", "a"},  // nor one before the file's line end
      {"a\rb", " 3 a\rb\n", "a\rb"},
      {nullptr, " 0\n", nullptr},
      {"", " 0\n", nullptr},
  };
  for (const Case& c : cases) {
    // The model owns the string, so the old one is freed before the pointer is replaced.
    std::free(model->remarks);
    model->remarks = c.remarks ? strdup(c.remarks) : nullptr;
    std::string text = written(model.get());
    std::string end = kNadBlock + c.written_part;
    // Has to be fatal: with a shorter text the subtraction below would wrap around and substr
    // would throw.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << c.written_part;
    ASSERT_EQ(read_text(text, back.get()), 0);
    if (c.read_back) {
      ASSERT_NE(back->remarks, nullptr);
      EXPECT_STREQ(back->remarks, c.read_back);
    } else {
      EXPECT_EQ(back->remarks, nullptr);
    }
  }
  // A file written on Windows: "\r\n" inside the remarks counts as one character.
  std::string text = written(model.get());
  // After the loop the model has empty remarks, so its file ends in the three characters " 0\n".
  // These are swapped for remarks of length 3 whose line ends take two bytes each.
  text.replace(text.size() - 3, 3, " 3 a\r\nb\r\n");
  ASSERT_EQ(read_text(text, back.get()), 0);
  EXPECT_STREQ(back->remarks, "a\nb");
}

TEST_F(ModelFixture, DamagedFilesAreReadErrors) {
  simple_wall();
  const std::string good = written(model.get());
  // Replaces the first match only, so the pattern must be long enough to hit the right place: " 1
  // 0 0 0.000000" is the row of counts, whereas " 1" alone would match much earlier.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Cutting two characters off the end leaves " 3 a~", two characters of text where three are
  // announced. The negative count sits in the second place of the row, the rare points, so
  // checking the ULS count alone would not be enough.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"truncated in the points", good.substr(0, good.find(" 3.200000"))},
      {"truncated in the remarks", good.substr(0, good.size() - 2)},
      {"101 ULS points", with(" 1 0 0 0.000000", " 101 0 0 0.000000")},
      {"negative count", with(" 1 0 0 0.000000", " 1 -1 0 0.000000")},
      {"negative remarks length", with(" 3 a~b", " -3 a~b")},
      {"absurd remarks length", with(" 3 a~b", " 2000000000 a~b")},
      {"letters for a number", with(" 2.750000", " x.750000")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_text(c.text, back.get()), 1) << c.what;
    EXPECT_STRNE(Wall_Model_Read_Failure(), "") << c.what;
    // Even after a failed read the count must stay within the array, because code that loops over
    // the points trusts it.
    EXPECT_LE(back->uls_count, kMaxDesignPoints) << c.what;
  }
  // A stream that fails itself (here a folder that the C library opens)
  // blames no item of the file.
  std::FILE* folder = std::fopen("/", "r");
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(Read_Wall_Model(folder, back.get()), 1);
  EXPECT_STREQ(Wall_Model_Read_Failure(), "Lesefehler: Datei nicht lesbar");
  std::fclose(folder);
}

TEST_F(ModelFixture, SizesBelowAMillimetreAreInvalidData) {
  simple_wall();
  // Six decimals hold this value as 0.000500, so it is the lower limit of 0.001 that refuses it
  // and not a rounding to zero on the way through the file.
  model->thickness = 0.0005;
  EXPECT_EQ(read_text(written(model.get()), back.get()), 2);
  model->thickness = 17.5;
  model->height = 0.0;
  EXPECT_EQ(read_text(written(model.get()), back.get()), 2);
}

// Values the calculation cannot honour are invalid data with the reason;
// each row changes one value of a good wall. A value that is not a number
// comes back from the file as "nan" or "inf" and is read as such.
TEST_F(ModelFixture, ValuesTheCalculationCannotHonourAreInvalidData) {
  // The lambdas capture nothing, so they convert to plain function pointers; a row can therefore
  // change only the model it is handed.
  struct Row {
    const char* what;
    void (*change)(Wall_Model*);
    const char* reason;
  } rows[] = {
      {"support 4", [](Wall_Model* m) { m->support = 4; }, "Lagerung = 4, erlaubt 0 bis 3"},
      {"support -1", [](Wall_Model* m) { m->support = -1; }, "Lagerung = -1, erlaubt 0 bis 3"},
      {"element type 2", [](Wall_Model* m) { m->element_type = 2; }, "Bauteilart = 2, erlaubt 0 bis 1"},
      {"code 2", [](Wall_Model* m) { m->standard = 2; }, "Norm = 2, erlaubt 0 bis 1"},
      {"kind of loads 3", [](Wall_Model* m) { m->loads_as_resultants = 3; },
       "Eingabeart = 3, erlaubt 0 bis 1"},
      {"output direction 3", [](Wall_Model* m) { m->print_control.direction_selector = 3; },
       "Ausgaberichtung = 3, erlaubt 0 bis 2"},
      {"infinite thickness", [](Wall_Model* m) { m->thickness = INFINITY; },
       "Dicke = inf cm, erlaubt 0.001 bis 1000 cm"},
      {"thickness in mm", [](Wall_Model* m) { m->thickness = 1750.0; },
       "Dicke = 1750 cm, erlaubt 0.001 bis 1000 cm"},
      {"height not a number", [](Wall_Model* m) { m->height = NAN; },
       "Höhe = nan m, erlaubt 0.001 bis 1000 m"},
      {"length in cm", [](Wall_Model* m) { m->length = 4250.0; },
       "Länge = 4250 m, erlaubt 0.001 bis 1000 m"},
      {"position 4", [](Wall_Model* m) { m->uls_points[0].position = 4; },
       "Bemessungspunkt (GZT) 1: Lage = 4, erlaubt 0 bis 3"},
      {"NaN shear force", [](Wall_Model* m) { m->uls_points[0].shear_in_plane = NAN; },
       "Bemessungspunkt (GZT) 1: Querkraft in Wandebene = nan ist keine Zahl"},
      {"infinite normal force of a rare point",
       [](Wall_Model* m) {
         m->sls_rare_count = 2;
         // Index 1 is reported as point 2, since the messages count from one. Point 1 stays all
         // zero and is accepted.
         m->sls_rare_points[1].normal_force = -INFINITY;
       },
       "Punkt seltene EWK (GZG) 2: Normalkraft = -inf ist keine Zahl"},
      {"frequent point at position 7",
       [](Wall_Model* m) {
         m->sls_frequent_count = 1;
         m->sls_frequent_points[0].position = 7;
       },
       "Punkt häufige EWK (GZG) 1: Lage = 7, erlaubt 0 bis 3"},
      {"tension force", [](Wall_Model* m) { m->tension_force_z = NAN; },
       "Zugkraft n_Ed,z = nan ist keine Zahl"},
      {"moment m_x", [](Wall_Model* m) { m->moment_x = INFINITY; }, "Moment m_Ed,x = inf ist keine Zahl"},
      {"bearing-plate load", [](Wall_Model* m) { m->bearing_plate_load = NAN; },
       "Lagerplattenlast F_1d = nan ist keine Zahl"},
      {"wind load", [](Wall_Model* m) { m->options->wind_load = INFINITY; },
       "Windlast q_Ewd = inf ist keine Zahl"},
      {"fill height", [](Wall_Model* m) { m->options->fill_height = NAN; },
       "Anschütthöhe = nan ist keine Zahl"},
  };
  for (const Row& row : rows) {
    // Starts every row from a clean wall, so the change of one row cannot cause the message of the
    // next. It also frees the remarks that simple_wall duplicated in the row before.
    Init_Wall_Model(model.get());
    model->standard = 0;  // the defaults leave the code as it is
    simple_wall();
    // Proves the wall good before the change, so that the reason found afterwards belongs to this
    // row alone.
    EXPECT_EQ(Wall_Model_Invalid_Data(model.get()), nullptr) << row.what;
    row.change(model.get());
    ASSERT_NE(Wall_Model_Invalid_Data(model.get()), nullptr) << row.what;
    EXPECT_STREQ(Wall_Model_Invalid_Data(model.get()), row.reason) << row.what;
    // Validation answers only 0 or 1, while reading the same data from a file gives 2, because 1
    // there means a read error.
    EXPECT_EQ(Validate_Wall_Model(model.get()), 1) << row.what;
    EXPECT_EQ(read_text(written(model.get()), back.get()), 2) << row.what;
    EXPECT_EQ(std::string(Wall_Model_Read_Failure()), std::string("Datenfehler: ") + row.reason)
        << row.what;
    // A size or an option can be corrected on the sheets.
    const std::string reason = row.reason;
    // Derived from the wording: size messages carry a unit before ", erlaubt", as in "Dicke = 1750
    // cm, erlaubt", while "Lagerung = 4, erlaubt" has none. Both searches are needed because " m,
    // erlaubt" does not occur within " cm, erlaubt". rfind with position 0 tests for a prefix. A
    // changed message text can therefore break this test.
    const bool correctable = reason.find(" cm, erlaubt") != std::string::npos ||
                             reason.find(" m, erlaubt") != std::string::npos ||
                             reason.rfind("Windlast", 0) == 0 || reason.rfind("Anschütthöhe", 0) == 0;
    EXPECT_EQ(Wall_Model_Only_Values_Invalid(back.get()), correctable ? 1 : 0) << row.what;
  }
  // The largest sizes still taken.
  Init_Wall_Model(model.get());
  simple_wall();
  model->thickness = 1000.0;
  model->height = model->length = 1000.0;
  EXPECT_EQ(Validate_Wall_Model(model.get()), 0);
}

// Options the sheets would not let through are invalid data with the value
// named, read from a file or handed to the calculation; the values at the
// edges of each range are taken. Each row changes one option of a good DIN
// wall (1 m long, 17.5 cm thick).
TEST_F(ModelFixture, OptionsOutsideWhatTheSheetsAllowAreInvalidData) {
  using O = Masonry_Design_Options;
  // A row without a reason must be accepted, one with a reason refused with exactly that text.
  // Pairs of rows sit on both sides of a limit, so a limit that moved or changed from inclusive to
  // exclusive is noticed.
  struct Row {
    const char* what;
    void (*change)(O*);
    const char* reason;  // null: taken
  } rows[] = {
      {"buckling value NaN", [](O* o) { o->buckling_value = NAN; },
       "Knicklänge bzw. Knickbeiwert = nan ist keine Zahl"},
      {"infinite gamma_M", [](O* o) { o->gamma_m = INFINITY; }, "Sicherheitsbeiwert gamma_M = inf ist keine Zahl"},
      {"k0 0.2", [](O* o) { o->k0 = 0.2; }, "Beiwert k0 = 0.2 außerhalb des zulässigen Bereichs (0 oder 1 bis 1.25)"},
      {"k0 1.3", [](O* o) { o->k0 = 1.3; }, "Beiwert k0 = 1.3 außerhalb des zulässigen Bereichs (0 oder 1 bis 1.25)"},
      {"k0 by the norm", [](O* o) { o->k0 = 0.0; }, nullptr},
      {"k0 1", [](O* o) { o->k0 = 1.0; }, nullptr},
      {"k0 1.25", [](O* o) { o->k0 = 1.25; }, nullptr},
      {"user gamma_M 0.01",
       [](O* o) {
         // With choice 3 the entered factors count and their ranges are checked; further down, the
         // same 0.01 passes under the default choice. A value that is not finite is refused even
         // there, as the infinite gamma_M row shows.
         o->safety_factor_choice = 3;
         o->gamma_m = 0.01;
       },
       "Sicherheitsbeiwert gamma_M = 0.01 außerhalb des zulässigen Bereichs (ab 1)"},
      {"user gamma_M 1",
       [](O* o) {
         o->safety_factor_choice = 3;
         o->gamma_m = 1.0;
       },
       nullptr},
      {"gamma_M of a design situation", [](O* o) { o->gamma_m = 0.01; }, nullptr},  // replaced by the norm's
      {"user zeta 5",
       [](O* o) {
         o->safety_factor_choice = 3;
         o->zeta = 5.0;
       },
       "Abminderungsbeiwert zeta = 5 außerhalb des zulässigen Bereichs (über 0 bis 1)"},
      {"user zeta 0",
       [](O* o) {
         // Zero lies outside the range for zeta, which is open at the bottom and closed at 1; for
         // k0 and the pressure factor, by contrast, zero is allowed.
         o->safety_factor_choice = 3;
         o->zeta = 0.0;
       },
       "Abminderungsbeiwert zeta = 0 außerhalb des zulässigen Bereichs (über 0 bis 1)"},
      {"user zeta 1",
       [](O* o) {
         o->safety_factor_choice = 3;
         o->zeta = 1.0;
       },
       nullptr},
      {"pressure factor 9", [](O* o) { o->pressure_factor = 9.0; },
       "Pressungsfaktor = 9 außerhalb des zulässigen Bereichs (0 oder 1 bis 1.5)"},
      {"pressure factor 0.5", [](O* o) { o->pressure_factor = 0.5; },
       "Pressungsfaktor = 0.5 außerhalb des zulässigen Bereichs (0 oder 1 bis 1.5)"},
      {"pressure factor 1.5", [](O* o) { o->pressure_factor = 1.5; }, nullptr},
      {"overlap above the unit length", [](O* o) { o->overlap = 600.0; },
       "Überbindemaß = 600 außerhalb des zulässigen Bereichs (0 bis zur Steinlänge 498 mm)"},
      {"overlap of the unit length", [](O* o) { o->overlap = 498.0; }, nullptr},
      // Taken as the file's six decimals hold it, so a save does not turn it.
      {"overlap within the tolerance", [](O* o) { o->overlap = 498.0009996; }, nullptr},
      {"k0 near 0.001, which the calculation would take as it is", [](O* o) { o->k0 = 0.0009; },
       "Beiwert k0 = 0.0009 außerhalb des zulässigen Bereichs (0 oder 1 bis 1.25)"},
      {"plate 5 m beyond the wall",
       [](O* o) {
         // The plate sizes are in centimetres and the wall length in metres: 580 + 20 = 600 cm
         // against 1.0 m = 100 cm.
         o->check_partial_area = 1;
         o->plate_length = 20.0;
         o->plate_width = 10.0;
         o->plate_edge_distance = 580.0;
       },
       "Lagerplatte a1 + l1 = 600 außerhalb des zulässigen Bereichs (bis l_w = 100 cm)"},
      {"plate at the wall's end",
       [](O* o) {
         o->check_partial_area = 1;
         o->plate_length = 20.0;
         o->plate_width = 17.5;
         // 80 + 20 = 100 cm ends exactly at the wall's end, and the width equals the thickness of
         // 17.5 cm; both limits are inclusive.
         o->plate_edge_distance = 80.0;
       },
       nullptr},
      {"plate wider than the wall",
       [](O* o) {
         o->check_partial_area = 1;
         o->plate_length = 20.0;
         o->plate_width = 30.0;
       },
       "Breite der Lagerplatte = 30 außerhalb des zulässigen Bereichs (bis d_w = 17.5 cm)"},
      {"plate beyond the wall, check off",
       [](O* o) {
         // The same plate as in the refused row, but check_partial_area is left alone, so its
         // geometry is not judged.
         o->plate_length = 20.0;
         o->plate_width = 10.0;
         o->plate_edge_distance = 580.0;
       },
       nullptr},
      {"negative flexural strength", [](O* o) { o->f_xk1 = -0.2; },
       "Biegefestigkeit f_xk1 = -0.2 außerhalb des zulässigen Bereichs (ab 0)"},
      {"negative buckling value", [](O* o) { o->buckling_value = -0.5; },
       "Knicklänge bzw. Knickbeiwert = -0.5 außerhalb des zulässigen Bereichs (ab 0)"},
      {"creep coefficient -0.5", [](O* o) { o->creep_coefficient = -0.5; },
       "Endkriechzahl = -0.5 außerhalb des zulässigen Bereichs (-1 oder ab 0)"},
      {"creep by the norm", [](O* o) { o->creep_coefficient = -1.0; }, nullptr},
      {"limit slenderness 5",
       [](O* o) {
         // A creep coefficient of 2.0 is itself allowed, so the refusal can only come from the
         // slenderness, which must be 0 or at least 10.
         o->creep_coefficient = 2.0;
         o->limit_slenderness = 5.0;
       },
       "Grenzschlankheit = 5 außerhalb des zulässigen Bereichs (0 oder ab 10)"},
      {"limit slenderness 10",
       [](O* o) {
         o->creep_coefficient = 2.0;
         o->limit_slenderness = 10.0;
       },
       nullptr},
  };
  for (const Row& row : rows) {
    Init_Wall_Model(model.get());
    model->standard = 0;
    simple_wall();
    row.change(model->options);
    const char* reason = Wall_Model_Invalid_Data(model.get());
    if (!row.reason) {
      EXPECT_EQ(reason, nullptr) << row.what << ": " << reason;
      // An accepted value must still be accepted after the file has rounded it to six decimals:
      // the overlap 498.0009996 comes back as 498.001.
      EXPECT_EQ(read_text(written(model.get()), back.get()), 0) << row.what;
      // Rows that are taken end here; the checks below apply to refusals only.
      continue;
    }
    ASSERT_NE(reason, nullptr) << row.what;
    EXPECT_STREQ(reason, row.reason) << row.what;
    EXPECT_EQ(Validate_Wall_Model(model.get()), 1) << row.what;
    EXPECT_EQ(read_text(written(model.get()), back.get()), 2) << row.what;
    EXPECT_EQ(std::string(Wall_Model_Read_Failure()), std::string("Datenfehler: ") + row.reason) << row.what;
    // The sheets can correct it: the model still opens for that.
    EXPECT_EQ(Wall_Model_Only_Values_Invalid(model.get()), 1) << row.what;
  }
}

// The failure of an options block names what failed; a value missing is a
// read error, a block of an unknown version or an index out of its table
// invalid data.
TEST_F(ModelFixture, UnreadableOptionsBlockNamesWhatFailed) {
  simple_wall();
  const std::string good = written(model.get());
  // Finds the head of the options block, whose second number is its version, 27. The match begins
  // at the line break before the block, so the block itself starts at block + 1.
  const std::size_t block = good.find("\n 0 27\n");
  ASSERT_NE(block, std::string::npos);
  auto line_start = [&](int n) {  // line n of the block, 0 its head
    std::size_t at = block + 1;
    // Moves past one line break per round, so n = 2 lands on the first character of the block's
    // third line.
    for (int i = 0; i < n; ++i) at = good.find('\n', at) + 1;
    return at;
  };
  std::string version_28 = good;
  // The seven characters replaced are the searched head with both its line breaks; only the
  // version changes.
  version_28.replace(block, 7, "\n 0 28\n");
  std::string class_14 = good;
  class_14.replace(line_start(1), 4, " 1 14");  // " 1 7 5 1": the class is the second value
  // The cuts keep everything before a chosen value, so that value is the first one missing and
  // must be the one named. For example block + 3 keeps the line break and " 0", which leaves the
  // head without its version.
  struct Case {
    const char* what;
    std::string text;
    int result;
    const char* reason;
  } cases[] = {
      {"version 28", version_28, 2, "Datenfehler: Bemessungsoptionen: Version 28 unbekannt (höchstens 27)"},
      {"strength class 14", class_14, 2, "Datenfehler: Bemessungsoptionen: Steinfestigkeitsklasse = 14, erlaubt 0 bis 11"},
      {"no version", good.substr(0, block + 3), 1, "Lesefehler: Bemessungsoptionen: Version fehlt oder ist nicht lesbar"},
      {"cut in line 3", good.substr(0, line_start(2) + 10), 1,
       "Lesefehler: Bemessungsoptionen: Mauerwerksdruckfestigkeit f_k fehlt oder ist nicht lesbar"},
      {"cut in line 6", good.substr(0, line_start(5)), 1,
       "Lesefehler: Bemessungsoptionen: Randabstand der Lagerplatte fehlt oder ist nicht lesbar"},
      {"cut before foot_clamped", good.substr(0, good.find(" 0\n 1 1 1 1", block)), 1,
       "Lesefehler: Bemessungsoptionen: Wandfuß eingespannt fehlt oder ist nicht lesbar"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_text(c.text, back.get()), c.result) << c.what;
    EXPECT_STREQ(Wall_Model_Read_Failure(), c.reason) << c.what;
  }
}

TEST_F(ModelFixture, ReadingFixesOptionsForTheCode) {
  simple_wall();
  // Written as they are, these values must not survive the reading: both factors come back as -1
  // and the eccentricity as 0. The model's code is still 0 here, left so by the fixture.
  model->options->shear_wall_under_wind = 1.0;
  model->options->shear_distribution_factor = 2.0;
  model->options->k0 = 1.0;
  model->initial_eccentricity = 0.01;
  ASSERT_EQ(read_text(written(model.get()), back.get()), 0);
  EXPECT_EQ(back->options->shear_wall_under_wind, -1.0);
  EXPECT_EQ(back->options->shear_distribution_factor, -1.0);
  EXPECT_EQ(back->initial_eccentricity, 0.0);
  EXPECT_EQ(back->options->k0, 1.0);  // DIN keeps its short-wall factor

  model->standard = 1;
  ASSERT_EQ(read_text(written(model.get()), back.get()), 0);
  // The same file content apart from the code, so the k0 of 1.0 that was kept above is now
  // replaced by 0.
  EXPECT_EQ(back->options->k0, 0.0);  // EN 1996: always by norm

  // Refused for a size alone, the model is finished all the same: it opens
  // for the size's correction.
  model->height = 2750.0;
  ASSERT_EQ(read_text(written(model.get()), back.get()), 2);
  EXPECT_EQ(back->options->shear_wall_under_wind, -1.0);
  EXPECT_EQ(back->options->shear_distribution_factor, -1.0);
  EXPECT_EQ(back->initial_eccentricity, 0.0);
  EXPECT_EQ(back->options->k0, 0.0);
  // The refused height is kept as read, neither limited nor cleared, so that the user can see it
  // and correct it.
  EXPECT_EQ(back->height, 2750.0);
}

TEST_F(ModelFixture, BondedMasonrySurvivesSaveAndReloadUnderEn) {
  simple_wall();
  model->standard = 1;
  model->options->bonded_masonry = 1;
  model->options->mortar_group = 2;
  model->options->free_parameters = 0;
  std::string text = written(model.get());
  // Changed after writing and before reading, so the reader cannot rely on an id left over from
  // the writer. It has to go by the code stored in the file, or the bonded masonry would be judged
  // under the wrong one.
  Set_Options_Norm_Id(0);  // as at the start of a run
  ASSERT_EQ(read_text(text, back.get()), 0);
  EXPECT_EQ(back->standard, 1);
  EXPECT_EQ(back->options->bonded_masonry, 1);
  // Under DIN it is not offered and is dropped.
  model->standard = 0;
  ASSERT_EQ(read_text(written(model.get()), back.get()), 0);
  EXPECT_EQ(back->options->bonded_masonry, 0);
}

TEST_F(ModelFixture, DefaultsReplaceEverythingButTheCode) {
  simple_wall();
  model->standard = 1;
  model->options->k0 = 0.5;
  Init_Wall_Model(model.get());  // frees the options and remarks it replaces
  EXPECT_EQ(model->standard, 1);
  EXPECT_EQ(model->thickness, 0.0);
  EXPECT_EQ(model->uls_count, 0);
  EXPECT_EQ(model->uls_points[0].normal_force, 0.0);
  // These three defaults are not zero, so clearing the model's memory would not be enough to
  // initialise it.
  EXPECT_EQ(model->apply_support_limits, 1);
  EXPECT_EQ(model->head_eccentricity, -1.0);
  EXPECT_EQ(model->force_ratio, -1.0);
  EXPECT_EQ(model->remarks, nullptr);
  ASSERT_NE(model->options, nullptr);
  EXPECT_EQ(model->print_control.at_head, 0);
  // A model with defaults only is not yet a valid wall: its thickness is 0, below the lower limit
  // of 0.001.
  EXPECT_EQ(Validate_Wall_Model(model.get()), 1);
}

TEST(RestoreTildeBlanks, EveryTildeBecomesABlank) {
  // A writable array and not a pointer to a literal, because the blanks are put in place. Tildes
  // at both ends and side by side check that none is skipped.
  char text[] = "~a~~b~";
  Restore_Tilde_Blanks(text);
  EXPECT_STREQ(text, " a  b ");
  // A null pointer has to be accepted, as remarks are null when a model has none.
  Restore_Tilde_Blanks(nullptr);
}
