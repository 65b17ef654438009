// Every form of the input blocks and summary tables, put into a listing the
// way the page header frames them, passes the renderer's structural check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/listing_blocks.h"
#include "listing_test_util.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"

namespace {

struct ViewerCheckTest : Model_Fixture {
  // The blocks inside the tables the page header opens around them.
  std::string Listing() {
    return Capture([&](std::FILE* f) {
      std::fprintf(f, "#CONTENTS\n POS. 1: Wand \n");
      std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
      Print_Wall_Dimensions(f, &m);
      std::fprintf(f, "#END_OF_TEXT\n");
      std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
      Print_Material_Data(f, &m);
      std::fprintf(f, "#END_OF_TEXT\n");
      std::fprintf(f, "#SHOWTABLE\n0 0 0\n\n0 0 -1 -1\n");
      Print_Design_Values(f, &m);
      std::fprintf(f, "#END_OF_TEXT\n");
      Print_Results_Summary(f, &m);
    });
  }
  void Fill() {
    o->check_compression = o->check_buckling = o->check_shear = o->check_partial_area = 1;
    o->check_flexural_tension = o->check_basement_wall = o->check_wind_minimum_load = 1;
    o->check_eccentricity_limit = o->check_edge_strain = o->check_accidental = o->check_combined = 1;
    o->buckling_value = 0.75;
    o->plate_length = o->plate_width = 20;
    m.print_control.wall_dimensions = m.print_control.material_data = 1;
    m.print_control.design_values = m.print_control.check_parameters = 1;
    m.print_control.at_head = m.print_control.at_foot = m.print_control.at_middle = 1;
    m.thickness = 24;
    m.length = 1.0;
    m.height = 2.5;
    m.bearing_plate_load = 50;
    m.tension_force_z = 1;
    m.moment_z = 0.5;
    m.moment_x = 0.3;
    m.uls_count = m.sls_rare_count = m.sls_frequent_count = 4;
    for (int i = 0; i < 4; ++i) {
      Point(m.uls_points, i, i, -100 - i, 2.0 * i, 1, 1.5, 0.5 * i);
      Point(m.sls_rare_points, i, i, -80, i, 0, 1, 0);
      Point(m.sls_frequent_points, i, 3 - i, -70, 1, 0, 0, 0);
      Point_Result& p = m.results.points[i];
      p.compr_n_ed = p.buckl_n_ed = p.comb_n_ed = p.shear_n_ed = 100 + i;
      p.compr_m_ed_perp = p.compr_m_ed_inplane = p.buckl_m_ed_perp = p.buckl_m_ed_inplane = 1.5;
      p.shear_v_ed_perp = p.shear_v_ed_inplane = 0.5 * i;
      p.compr_u_perp = 0.4;
      std::strcpy(p.compr_perp_remark, "ok");
      m.results.ecc_limit[i].ecc_n_k_perp = m.results.ecc_limit[i].ecc_n_k_inplane = 80;
      m.results.edge_strain[i].edge_n_ed = 80;
    }
    Wall_Results& r = m.results;
    r.check_flags = 0x7FF;
    r.support_used = 1;
    r.slenderness = 10;
    r.length_used = 1;
    r.part_sigma_1d = 1;
    r.basement_n_ed_inf = 40;
    r.basement_n_rd = 300;
    r.basement_t_inf = 1.2;
    r.wind_n_hm_ed = 20;
    r.wind_n_hm_rd = 25;
  }
};

TEST_F(ViewerCheckTest, EveryFormPassesTheCheck) {
  struct Form {
    int element, standard, variant, information, mode;
  };
  int checked = 0;
  for (int element : {0, 1})
    for (int standard : {0, 1})
      for (int variant : {0, 1})
        for (int information : {0, 1})
          for (int mode : {0, 1, 2}) {
            if (standard == 0 && variant == 0) continue;
            Fill();
            m.element_type = element;
            m.standard = standard;
            Set_Variant(variant);
            m.print_control.with_information = information;
            m.print_control.results_mode = mode;
            const std::string text = Listing();
            OLI_Document document;
            ASSERT_EQ(Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &document),
                      0);
            std::string report;
            EXPECT_EQ(Check_OLI_Document(&document, 0, &report), 0)
                << element << standard << variant << information << mode << "\n"
                << report;
            ++checked;
          }
  EXPECT_EQ(checked, 36);
}

}  // namespace
