// The collectives of the standard generation rule for each design situation
// against the combinations of EN 1990 written out here: for structures of
// one permanent action and one to four variable actions of different
// categories, with none to two accidental and none or one seismic action,
// every action with one load case, the generator must give exactly the
// combinations of
//   6.10   persistent and transient: G + Q1 + sum psi0,i Qi,
//   6.11b  accidental: G + Ad + psi1,1 Q1 + sum psi2,i Qi, one Ad at a time,
//   6.12b  seismic: G + AEd + sum psi2,i Qi,
//   6.14b  characteristic: G + Q1 + sum psi0,i Qi,
//   6.15b  frequent: G + psi1,1 Q1 + sum psi2,i Qi,
//   6.16b  quasi-permanent: G + sum psi2,i Qi,
// each also without any variable action, with the partial factors and
// combination factors of the German annex (DIN EN 1990/NA, tables NA.A.1.1
// and NA.A.1.2(B)); a variable action that adds a factor of 0 adds nothing.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gen_fixture.h"
#include "nachweise/nchw_factor_tables.h"

namespace {

// DIN EN 1990/NA table NA.A.1.1: psi0, psi1, psi2 by the program's psi
// categories (A/B, C/D, E, F, G, H, snow up to NN + 1000 m, wind,
// temperature, settlements, other actions).
constexpr double PSI[11][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                               {0.7, 0.5, 0.3}, {0, 0, 0},       {0.5, 0.2, 0},   {0.6, 0.2, 0},
                               {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
// psi2 of snow in the seismic situation (DIN EN 1998-1/NA, 4.2.4).
constexpr double PSI2_SNOW_SEISMIC = 0.5;
// Table NA.A.1.2(B): permanent actions upper and lower, variable actions.
constexpr double GAMMA_G_SUP = 1.35, GAMMA_G_INF = 1.0, GAMMA_Q = 1.5;

enum Situation { PERSISTENT, ACCIDENTAL, SEISMIC, CHARACTERISTIC, FREQUENT, QUASI_PERMANENT };

// Load cases (numbered like their actions) with their factors, as text.
using Combination = std::map<int, double>;
using Combinations = std::set<std::string>;

std::string Text(const Combination& c) {
  std::string s;
  char item[32];
  for (const auto& [number, factor] : c) {
    if (factor == 0) continue;
    std::snprintf(item, sizeof item, "%s%d:%.4f", s.empty() ? "" : " ", number, factor);
    s += item;
  }
  return s;
}

struct Structure {
  std::vector<int> categories;  // of the variable actions, numbered 2, 3, ...
  int accidental;               // actions 11, 12, ...
  int seismic;                  // action 21
};

// Every subset of the variable actions other than `leading` (-1: of all),
// each added with its factor.
void Accompanied(const Structure& s, Combination base, int leading,
                 const std::vector<double>& accompanying, Combinations* out) {
  const int n = static_cast<int>(s.categories.size());
  for (unsigned mask = 0; mask < (1u << n); ++mask) {
    if (leading >= 0 && (mask >> leading & 1)) continue;
    Combination c = base;
    for (int i = 0; i < n; ++i)
      if (mask >> i & 1) c[2 + i] = accompanying[static_cast<std::size_t>(i)];
    out->insert(Text(c));
  }
}

// The combinations of EN 1990 for the situation.
Combinations Expected(const Structure& s, Situation situation) {
  const int n = static_cast<int>(s.categories.size());
  std::vector<double> psi0, psi1, psi2, psi2_seismic;
  for (int k : s.categories) {
    psi0.push_back(PSI[k][0]);
    psi1.push_back(PSI[k][1]);
    psi2.push_back(PSI[k][2]);
    psi2_seismic.push_back(k == PSI_CATEGORY_SNOW ? PSI2_SNOW_SEISMIC : PSI[k][2]);
  }
  auto times = [](std::vector<double> v, double f) {
    for (double& x : v) x *= f;
    return v;
  };
  Combinations out;
  // Expressions with a leading action, and the one without any variable action.
  auto leading_and_alone = [&](const Combination& base, const std::vector<double>& lead,
                               const std::vector<double>& accompanying) {
    out.insert(Text(base));
    for (int l = 0; l < n; ++l) {
      Combination c = base;
      c[2 + l] = lead[static_cast<std::size_t>(l)];
      Accompanied(s, c, l, accompanying, &out);
    }
  };
  switch (situation) {
    case PERSISTENT:  // 6.10
      for (double gamma_g : {GAMMA_G_SUP, GAMMA_G_INF})
        leading_and_alone({{1, gamma_g}}, std::vector<double>(n, GAMMA_Q), times(psi0, GAMMA_Q));
      break;
    case ACCIDENTAL:  // 6.11b with psi1,1 (German annex), one accidental action at a time
      for (int a = 0; a < s.accidental; ++a) leading_and_alone({{1, 1.0}, {11 + a, 1.0}}, psi1, psi2);
      break;
    case SEISMIC:  // 6.12b
      Accompanied(s, {{1, 1.0}, {21, 1.0}}, -1, psi2_seismic, &out);
      break;
    case CHARACTERISTIC:  // 6.14b
      leading_and_alone({{1, 1.0}}, std::vector<double>(n, 1.0), psi0);
      break;
    case FREQUENT:  // 6.15b
      leading_and_alone({{1, 1.0}}, psi1, psi2);
      break;
    case QUASI_PERMANENT:  // 6.16b
      Accompanied(s, {{1, 1.0}}, -1, psi2, &out);
      break;
  }
  return out;
}

class EN1990_Combinations : public Gen_Test {
 protected:
  Nchw* nchw = nullptr;

  void Build(const Structure& s) {
    std::vector<Test_Action> actions = {{1, EINW_PERMANENT, 0}};
    for (std::size_t i = 0; i < s.categories.size(); ++i)
      actions.push_back({static_cast<int>(2 + i), EINW_VARIABLE, s.categories[i]});
    for (int a = 0; a < s.accidental; ++a) actions.push_back({11 + a, EINW_SPECIAL, 10});
    if (s.seismic) actions.push_back({21, EINW_EARTHQUAKE, 10});
    std::vector<Test_Load_Case> lcs;
    for (std::size_t i = 0; i < actions.size(); ++i) lcs.push_back({actions[i].number, static_cast<int>(i), 0});
    Export_Test_Structure(actions, {}, lcs);
    Copy_Nad_Psi_Factors();
  }

  // The collectives of the standard rule of a Eurocode verification.
  Combinations Generated_For(Situation situation) {
    Free_All_Nchw();
    Free_Nchw_Types();
    const bool ultimate = situation <= SEISMIC;
    const int comb_type = situation == FREQUENT ? 2 : situation == QUASI_PERMANENT ? 4 : 1;
    Nchw_Type* t = Add_Test_Type(500, NCHW_RULE_EUROCODE, ultimate ? NCHW_ULTIMATE : NCHW_SERVICEABILITY, comb_type);
    nchw = Add_Test_Nchw(t);
    Lkom_Gen_Rule* rule = Create_Standard_Lkom_Gen_Rule(nchw);
    ++nchw->n_gen_rules;
    rule->basis = situation == ACCIDENTAL ? 1 : situation == SEISMIC ? 2 : 0;
    Run_Stored_Lkom_Gen_Rule(rule);
    Combinations got;
    for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) {
      Combination c;
      for (int i = 0; i < l->n_rows; ++i) c[l->rows[i].number] = l->rows[i].factor;
      got.insert(Text(c));
    }
    EXPECT_EQ(static_cast<int>(got.size()), N_GENERATED_LKOMS_EXIST) << "no collective twice";
    EXPECT_EQ(lkom_gen_work.stopped_at_limit, 0);
    Reset_Generation_State();
    return got;
  }
};

}  // namespace

TEST_F(EN1990_Combinations, EveryDesignSituationGivesExactlyTheCombinationsOfEN1990) {
  // Variable actions of different categories, cycled so that each count of
  // actions meets others.
  const int categories[] = {0, 6, 7, 1, 2, 5, 8, 10, 3, 9, 4};
  int structures = 0, combinations = 0;
  for (int n = 1; n <= 4; ++n)
    for (int accidental = 0; accidental <= 2; ++accidental)
      for (int seismic = 0; seismic <= 1; ++seismic) {
        Structure s{{}, accidental, seismic};
        for (int i = 0; i < n; ++i) s.categories.push_back(categories[(structures + 3 * i) % 11]);
        Reset_Lkom_Generator();
        Build(s);
        std::vector<Situation> situations = {PERSISTENT, CHARACTERISTIC, FREQUENT, QUASI_PERMANENT};
        if (accidental) situations.push_back(ACCIDENTAL);
        if (seismic) situations.push_back(SEISMIC);
        for (Situation situation : situations) {
          const Combinations expected = Expected(s, situation);
          EXPECT_EQ(Generated_For(situation), expected)
              << n << " variable, " << accidental << " accidental, " << seismic << " seismic, situation "
              << situation;
          combinations += static_cast<int>(expected.size());
        }
        ++structures;
      }
  EXPECT_EQ(structures, 24);
  EXPECT_GT(combinations, 1000);
}
