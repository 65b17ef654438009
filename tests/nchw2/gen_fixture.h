// Fixture of the generator, rule, file and factor-set tests: the clean
// verification side of the verification tests plus the generator's state,
// and helpers that set factors by hand and show collectives as text.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../nchw/nchw_test_util.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_editor.h"

class Gen_Test : public Nchw_Test {
 protected:
  void SetUp() override {
    Nchw_Test::SetUp();
    Reset_Lkom_Generator();
    nchw_tree_enabled = 0;
  }
  void TearDown() override {
    Reset_Lkom_Generator();
    nchw_tree_enabled = 0;
    Nchw_Test::TearDown();
  }
};

struct Factors {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

// User-defined factors by action (index in the action list).
inline void Set_Action_Factors(const std::vector<Factors>& factors) {
  lkom_gen_work.factor_mode = 2;
  lkom_gen_work.basis = 1;
  for (std::size_t i = 0; i < factors.size() && static_cast<int>(i) < lkom_gen_work.n_action_factors; ++i) {
    Gen_Factor_Entry& e = lkom_gen_work.action_factors[i];
    e.defined = 1;
    e.psi_dom = factors[i].psi_dom;
    e.psi_sub = factors[i].psi_sub;
    e.gamma_sup = factors[i].gamma_sup;
    e.gamma_inf = factors[i].gamma_inf;
  }
}

inline void Set_Imperfection_Factors(double gamma) {
  for (int k = 0; k < lkom_gen_work.n_imperfection_factors; ++k) {
    Gen_Factor_Entry& e = lkom_gen_work.imperfection_factors[k];
    e.defined = 1;
    e.psi_dom = e.psi_sub = e.gamma_sup = e.gamma_inf = gamma;
  }
}

// The rows of a collective as "number:factor ..." with two decimals.
inline std::string Rows_Text(const Lkom* l) {
  std::string s;
  char item[40];
  for (int i = 0; i < l->n_rows; ++i) {
    std::snprintf(item, sizeof item, "%s%d:%.2f", i ? " " : "", l->rows[i].number, l->rows[i].factor);
    s += item;
  }
  return s;
}

inline std::vector<std::string> Generated() {
  std::vector<std::string> all;
  for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) all.push_back(Rows_Text(l));
  return all;
}

inline std::string Trimmed(const char* text) {
  std::string s = text;
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}
