// Puts the masonry library under one rule set for a test and restores DIN
// afterwards.
#pragma once
#include <gtest/gtest.h>

#include "material/masonry_material.h"
#include "nad/nad_parts.h"

class Masonry_Rules : public ::testing::Test {
 protected:
  EC6_Parameters annex{};

  void TearDown() override { Use_Din(); }

  void Use_Din() {
    masonry_annex_record = nullptr;
    masonry_annex_forced = 0;
    masonry_plain_notes = 0;
  }
  // variant nonzero: the German annex; 0: an annex without German tables.
  void Use_Annex(int variant, double gamma_m_persistent = 1.5) {
    annex.variant = variant;
    annex.gamma_m_persistent = gamma_m_persistent;
    annex.gamma_m_accidental = 1.3;
    annex.gamma_m_seismic = 1.2;
    annex.gamma_m_sls = 1.0;
    masonry_annex_record = &annex;
    masonry_annex_forced = 0;
    masonry_plain_notes = 0;
  }
};

// Catalogue rows the annex rules single out.
enum {
  ROW_HLZA = 2, ROW_HLZB = 3, ROW_HLZE = 4, ROW_HLZW = 5, ROW_HLZT = 6, ROW_PHLZA = 14,
  ROW_PHLZB = 15, ROW_PHLZE = 16,
};
