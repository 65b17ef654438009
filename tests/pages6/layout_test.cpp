// Layout of the national-annex edit pages in their host: every section
// open, editable and read-only, scrolled through, with no text over another
// or over a field, none past its column or out of the host's view.
#include "nad/nad_parts.h"
#include "nad_pages/ec0_page.h"
#include "nad_pages/ec2_page.h"
#include "nad_pages/ec3_pages.h"
#include "nad_pages/ec5_page.h"
#include "nad_pages/ec6_page.h"
#include "nad_pages/ec9_page.h"
#include "pages_fixture.h"
#include "test_support/layout_check.h"

#include <functional>
#include <map>
#include <string>

namespace {

class Layout : public Page_Test {
 protected:
  void Check(const char* page) {
    for (int editable = 1; editable >= 0; --editable) {
      pages.at(page)(editable);
      Finish_View_Area_Layout(area);
      layout_check::Expect_Good_Layout_All_Pages(std::string(page) + (editable ? "" : " (nur lesen)"));
    }
  }
  std::map<std::string, std::function<void(int)>> pages{
      {"EC0", [this](int e) { Build_EC0_Edit_Page(area, Get_NAD_EC0_Parameters(), e); }},
      {"EC2", [this](int e) { Build_EC2_Edit_Page(area, Get_NAD_EC2_Parameters(), e); }},
      {"EC3", [this](int e) { Build_EC3_Edit_Page(area, Get_NAD_EC3_Parameters(), e); }},
      {"EC5", [this](int e) { Build_EC5_Edit_Page(area, Get_NAD_EC5_Parameters(), e); }},
      {"EC6", [this](int e) { Build_EC6_Edit_Page(area, Get_NAD_EC6_Parameters(), e); }},
      {"EC9", [this](int e) { Build_EC9_Edit_Page(area, Get_NAD_EC9_Parameters(), e); }},
  };
};

}  // namespace

TEST_F(Layout, EveryPageWithItsSectionsOpen) {
  ec0_building_open = ec0_bridge_open = 1;
  ec2_buildings_open = ec2_fire_open = ec2_bridges_open = 1;
  ec3_1_1_open = ec3_1_2_open = ec3_1_8_open = ec3_1_5_open = ec3_1_9_open = ec3_6_open = 1;
  for (int& open : ec5_section_open) open = 1;
  ec6_section_open = 1;
  for (const auto& page : {"EC0", "EC2", "EC3", "EC5", "EC6", "EC9"}) Check(page);
}
