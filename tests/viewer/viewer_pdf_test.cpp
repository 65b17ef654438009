// PDF and pixel rendering through cairo, symbols and pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cairo.h>

#include "long_listing.h"
#include "platform/cairo/oli_pdf.h"
#include "platform/oli_viewer/oli_symbols.h"
#include "viewer_test_util.h"

using viewer_test::data;
using viewer_test::output_of;
using viewer_test::parse;

namespace {

// The layout call's result code is dropped here, so a failed layout shows only in the caller's
// page counts and renderings. The renderers take the document together with its layout, so callers
// keep both.
OLI_Layout print_layout(const OLI_Document& d) {
  OLI_Metrics m;
  Init_OLI_Print_Metrics(&m);
  OLI_Layout layout;
  Layout_OLI_Document(&d, &m, &layout);
  return layout;
}

// Takes packed RGB, three bytes a pixel. The tolerance is inclusive and holds for each channel by
// itself: 237 with tolerance 6 accepts red from 231 to 243. The bytes are promoted to int before
// subtracting, so negative differences reach abs intact.
int count_pixels(const std::vector<unsigned char>& rgb, int r, int g, int b, int tolerance) {
  int n = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for an empty buffer.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    if (std::abs(rgb[i] - r) <= tolerance && std::abs(rgb[i + 1] - g) <= tolerance &&
        std::abs(rgb[i + 2] - b) <= tolerance)
      ++n;
  return n;
}

// A red PNG of 8 x 8 pixels.
std::string red_png() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  // The surface holds its own reference count, so it outlives the context and can still be
  // written.
  cairo_destroy(cr);
  std::string bytes;
  // Cairo hands over the PNG in several pieces, so the callback appends to the string passed as
  // closure. The lambda captures nothing, which lets it convert to the plain function pointer
  // cairo expects.
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

}  // namespace

// Twenty pages of a masonry listing: aligned tables, Greek letters, the wall
// symbol, the listing font embedded, the bookmarks in the outline.
TEST(ListingPdf, LongListingRendersTwentyPages) {
  // The argument 10 determines the 20 pages and 30 outline entries expected below; change them
  // together.
  OLI_Document d = parse(long_listing::make(10));
  ASSERT_EQ(Count_OLI_Warnings(&d), 0);
  OLI_Layout layout = print_layout(d);
  EXPECT_EQ(layout.pages.size(), 20u);
  std::string folder = viewer_test::scratch_folder("pdf_long");
  std::string pdf = folder + "/long.pdf";
  ASSERT_EQ(Render_OLI_PDF(&d, &layout, pdf.c_str(), ""), 0);
  EXPECT_NE(output_of("pdfinfo " + pdf).find("Pages:           20"), std::string::npos);
  // Embedded subsets are listed with a tag before the font name, hence a search instead of a
  // comparison.
  std::string fonts = output_of("pdffonts " + pdf);
  EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("DejaVuSansMono-Bold"), std::string::npos) << fonts;
  std::string page1 = output_of("pdftotext -f 1 -l 1 -layout " + pdf + " -");
  EXPECT_NE(page1.find("Mauerwerksbemessung"), std::string::npos);
  EXPECT_NE(page1.find("\xce\xb3"), std::string::npos);  // γ (UTF-8)
  EXPECT_NE(page1.find("\xce\xa6"), std::string::npos);  // Φ
  // output_of leaves the status alone when the command cannot be started, so -1 makes that case
  // fail too.
  int status = -1;
  output_of("pdftoppm -r 60 -f 1 -l 1 -png " + pdf + " " + folder + "/page", &status);
  EXPECT_EQ(status, 0);
  // pdftoppm pads the page number to the digits of the document's page count: 20 pages give "01",
  // fewer than ten would give "1".
  EXPECT_EQ(access((folder + "/page-01.png").c_str(), R_OK), 0);
  // Contents entries and bookmarks are outline items.
  std::string bytes = Slurp(pdf);
  EXPECT_NE(bytes.find("/Outlines"), std::string::npos);
  EXPECT_EQ(layout.outline.size(), 30u);
  EXPECT_EQ(layout.outline[1].depth, 1);
}

// The print layout's cell is the font's advance, so columns line up.
TEST(ListingPdf, FontAdvanceIsTheCell) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(s);
  cairo_font_options_t* options = cairo_font_options_create();
  // With hinted metrics cairo rounds advances to whole pixels, which would swamp the 0.01
  // tolerance below.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  for (cairo_font_weight_t weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, OLI_FONT_PT);
    cairo_text_extents_t e;
    // Measuring a Latin and a Greek letter together also catches a Greek glyph taken from a
    // fallback font of another width.
    cairo_text_extents(cr, "M\xce\xb3", &e);  // M and γ
    // Half the advance of two letters is one cell; dividing centimetres by centimetres per point
    // gives the same unit as the font size.
    EXPECT_NEAR(e.x_advance / 2.0, OLI_CELL_CM / OLI_POINT_CM, 0.01);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// Pixels of a page for the window's sheet: the wall pictogram is drawn.
TEST(ListingPdf, PageToPixels) {
  OLI_Document d = parse(Slurp(data("page_header.oli")));
  OLI_Layout layout = print_layout(d);
  std::vector<unsigned char> rgb;
  int height = 0;
  ASSERT_EQ(Render_OLI_Page_RGB(&d, &layout, 0, 600, "", &rgb, &height), 0);
  // A4 proportions: 600 * 297 / 210 = 848.57, rounded to 849.
  EXPECT_EQ(height, 849);
  ASSERT_EQ(rgb.size(), 600u * 849u * 3u);
  EXPECT_GT(count_pixels(rgb, 237, 199, 168, 6), 500);  // bricks
  EXPECT_GT(count_pixels(rgb, 0, 0, 0, 60), 500);       // text
  // Page indexes start at 0 and this listing has one page, so index 1 is refused, as is a width of
  // 0.
  EXPECT_NE(Render_OLI_Page_RGB(&d, &layout, 1, 600, "", &rgb, &height), 0);
  EXPECT_NE(Render_OLI_Page_RGB(&d, &layout, 0, 0, "", &rgb, &height), 0);
}

// Names resolve inside the symbol folder only, without regard to case.
TEST(ListingPdf, SymbolNamesStayInTheFolder) {
  std::string folder = viewer_test::scratch_folder("symbols");
  ASSERT_TRUE(viewer_test::write_file(folder + "/einwirkung.png", red_png()));
  // This file lies beside the scratch folder and really exists, so the refusals below cannot come
  // from a missing file.
  ASSERT_TRUE(viewer_test::write_file(folder + "/../secret.png", red_png()));
  ASSERT_EQ(symlink((folder + "/../secret.png").c_str(), (folder + "/link.png").c_str()), 0);
  std::string path;
  // Result 0 means found, 1 an acceptable name without a file, 2 a refused name. The "%FONT%\"
  // prefix is dropped and ".OCM" gives way to ".png".
  EXPECT_EQ(Resolve_OLI_Symbol_File(folder, "%FONT%\\EINWIRKUNG.OCM", ".png", &path), 0);
  // The path carries the spelling on disk, not the one asked for; "/einwirkung.png" is 15
  // characters long.
  EXPECT_EQ(path.substr(path.size() - 15), "/einwirkung.png");
  const char* refused[] = {"%FONT%\\..\\secret.png", "/etc/passwd", "C:\\Q7\\x.png", "a/../../x", "", "x\x01y"};
  for (const char* name : refused) EXPECT_EQ(Resolve_OLI_Symbol_File(folder, name, nullptr, &path), 2) << name;
  EXPECT_EQ(Resolve_OLI_Symbol_File(folder, "link.png", nullptr, &path), 2);  // the link leads out
  EXPECT_EQ(Resolve_OLI_Symbol_File(folder, "%FONT%\\LOADCASE.OCM", ".png", &path), 1);
  EXPECT_EQ(Find_OLI_Pictogram("%FONT%\\qrn_101.ocm"), OLI_PICTOGRAM_PILLAR);
  EXPECT_EQ(Find_OLI_Pictogram("%FONT%\\klw_100_lst.ocm"), OLI_PICTOGRAM_LOAD_POSITIONS);
}

// A PNG of the same name in the symbol folder stands in for a symbol file;
// an embedded PNG picture is drawn; other symbols get a labelled frame.
TEST(ListingPdf, SubstitutesAndPictures) {
  std::string folder = viewer_test::scratch_folder("substitutes");
  std::string png = red_png();
  ASSERT_TRUE(viewer_test::write_file(folder + "/EinWirkung.PNG", png));
  std::string hex;
  for (unsigned char c : png) {
    // Two digits and the terminating zero. The loop variable is unsigned, so bytes from 0x80 on
    // also print as two digits.
    char two[3];
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  const std::string listing =
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4 0 2\n27 0 2 %FONT%\\EINWIRKUNG.OCM\n27 2 2 %FONT%\\UNBEKANNT.OCM\n-1\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 4 0 2\n75 4096 4.0 2.0 «.png»\n{" + hex + "}\n0\n";
  OLI_Document d = parse(listing);
  ASSERT_EQ(Count_OLI_Warnings(&d), 0);
  OLI_Layout layout = print_layout(d);
  std::vector<unsigned char> rgb;
  int height = 0;
  ASSERT_EQ(Render_OLI_Page_RGB(&d, &layout, 0, 600, "", &rgb, &height), 0);
  // Baseline taken without the symbol folder: the red comes from the embedded picture. The second
  // rendering must add the red of the substituted symbol.
  int embedded_only = count_pixels(rgb, 255, 0, 0, 10);
  EXPECT_GT(embedded_only, 1000);
  ASSERT_EQ(Render_OLI_Page_RGB(&d, &layout, 0, 600, folder, &rgb, &height), 0);
  EXPECT_GT(count_pixels(rgb, 255, 0, 0, 10), embedded_only + 500);
  std::string pdf = folder + "/pictures.pdf";
  ASSERT_EQ(Render_OLI_PDF(&d, &layout, pdf.c_str(), folder), 0);
  // The symbol without a substitute is recognised by its name, which the frame's label puts into
  // the PDF as text.
  EXPECT_NE(output_of("pdftotext " + pdf + " -").find("UNBEKANNT"), std::string::npos);
}
