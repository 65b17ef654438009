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
// A liquid pressure (category code 3) is a variable action like the others,
// with the annex set's gamma 1.35 (1.0 outside the persistent situation)
// and combination factors 1. Where the permanent action's load cases stand
// in an alternative folder of two additive subfolders, each collective
// holds the load cases of one subfolder, each with either of its factors.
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
// The category of a liquid pressure among the variable actions, and its
// upper factor in the persistent situation.
constexpr int LIQUID = -1;
constexpr double GAMMA_LIQUID = 1.35;
// The permanent load cases in the two subfolders of the alternative folder.
const std::vector<std::vector<int>> G_ALTERNATIVES = {{31, 32}, {33}};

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
  std::vector<int> categories;  // of the variable actions, numbered 2, 3, ... (LIQUID: code 3)
  int accidental;               // actions 11, 12, ...
  int seismic;                  // action 21
  bool g_alternatives = false;  // G's load cases are G_ALTERNATIVES, else load case 1
};

// The permanent load cases with each of the factors of the situation.
std::vector<Combination> Permanent(const Structure& s, const std::vector<double>& gammas) {
  std::vector<Combination> out;
  if (!s.g_alternatives) {
    for (double g : gammas) out.push_back({{1, g}});
    return out;
  }
  for (const std::vector<int>& folder : G_ALTERNATIVES) {
    std::vector<Combination> partial = {{}};
    for (int lc : folder) {
      std::vector<Combination> more;
      for (const Combination& c : partial)
        for (double g : gammas) {
          Combination d = c;
          d[lc] = g;
          more.push_back(d);
        }
      partial = more;
    }
    out.insert(out.end(), partial.begin(), partial.end());
  }
  return out;
}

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
  std::vector<double> psi0, psi1, psi2, psi2_seismic, gamma_q;
  for (int k : s.categories) {
    const bool liquid = k == LIQUID;
    psi0.push_back(liquid ? 1.0 : PSI[k][0]);
    psi1.push_back(liquid ? 1.0 : PSI[k][1]);
    psi2.push_back(liquid ? 1.0 : PSI[k][2]);
    psi2_seismic.push_back(liquid ? 1.0 : k == PSI_CATEGORY_SNOW ? PSI2_SNOW_SEISMIC : PSI[k][2]);
    gamma_q.push_back(liquid ? GAMMA_LIQUID : GAMMA_Q);
  }
  auto times = [](std::vector<double> v, const std::vector<double>& f) {
    for (std::size_t i = 0; i < v.size(); ++i) v[i] *= f[i];
    return v;
  };
  const std::vector<Combination> permanent =
      Permanent(s, situation == PERSISTENT ? std::vector<double>{GAMMA_G_SUP, GAMMA_G_INF} : std::vector<double>{1.0});
  auto with = [](Combination c, int number) {
    c[number] = 1.0;
    return c;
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
  for (const Combination& g : permanent) switch (situation) {
      case PERSISTENT:  // 6.10
        leading_and_alone(g, gamma_q, times(psi0, gamma_q));
        break;
      case ACCIDENTAL:  // 6.11b with psi1,1 (German annex), one accidental action at a time
        for (int a = 0; a < s.accidental; ++a) leading_and_alone(with(g, 11 + a), psi1, psi2);
        break;
      case SEISMIC:  // 6.12b
        Accompanied(s, with(g, 21), -1, psi2_seismic, &out);
        break;
      case CHARACTERISTIC:  // 6.14b
        leading_and_alone(g, std::vector<double>(n, 1.0), psi0);
        break;
      case FREQUENT:  // 6.15b
        leading_and_alone(g, psi1, psi2);
        break;
      case QUASI_PERMANENT:  // 6.16b
        Accompanied(s, g, -1, psi2, &out);
        break;
    }
  return out;
}

class EN1990_Combinations : public Gen_Test {
 protected:
  Nchw* nchw = nullptr;

  void Build(const Structure& s) {
    std::vector<Test_Action> actions = {{1, EINW_PERMANENT, 0}};
    for (std::size_t i = 0; i < s.categories.size(); ++i) {
      const int k = s.categories[i];
      actions.push_back({static_cast<int>(2 + i), k == LIQUID ? EINW_LIQUID_OR_MACHINE : EINW_VARIABLE, k == LIQUID ? 0 : k});
    }
    for (int a = 0; a < s.accidental; ++a) actions.push_back({11 + a, EINW_SPECIAL, 10});
    if (s.seismic) actions.push_back({21, EINW_EARTHQUAKE, 10});
    std::vector<Test_Folder> folders;
    std::vector<Test_Load_Case> lcs;
    if (s.g_alternatives) {
      // The alternative folder (own code 0) and its subfolders (1, 2).
      folders = {{"G", 0, -1, 1}, {"Teil 1", 0, 0, 0}, {"Teil 2", 0, 0, 0}};
      for (std::size_t f = 0; f < G_ALTERNATIVES.size(); ++f)
        for (int lc : G_ALTERNATIVES[f]) lcs.push_back({lc, 0, ~static_cast<int>(f + 1)});
    }
    for (std::size_t i = s.g_alternatives ? 1 : 0; i < actions.size(); ++i)
      lcs.push_back({actions[i].number, static_cast<int>(i), 0});
    Export_Test_Structure(actions, folders, lcs);
    Copy_Nad_Psi_Factors();
  }

  // Every design situation the structure has, against its expected set.
  int Check_Every_Situation(const Structure& s, const std::string& what) {
    Reset_Lkom_Generator();
    Build(s);
    std::vector<Situation> situations = {PERSISTENT, CHARACTERISTIC, FREQUENT, QUASI_PERMANENT};
    if (s.accidental) situations.push_back(ACCIDENTAL);
    if (s.seismic) situations.push_back(SEISMIC);
    int combinations = 0;
    for (Situation situation : situations) {
      const Combinations expected = Expected(s, situation);
      EXPECT_EQ(Generated_For(situation), expected) << what << ", situation " << situation;
      combinations += static_cast<int>(expected.size());
    }
    return combinations;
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
    EXPECT_EQ(lkom_gen_work.incomplete, 0);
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
        combinations += Check_Every_Situation(s, std::to_string(n) + " variable, " + std::to_string(accidental) +
                                                     " accidental, " + std::to_string(seismic) + " seismic");
        ++structures;
      }
  EXPECT_EQ(structures, 24);
  EXPECT_GT(combinations, 1000);
}

TEST_F(EN1990_Combinations, AlternativePermanentLoadsAndALiquidPressure) {
  // G alt.folder{sub(2 LC) | sub(1 LC)} + Q, and G + L(code 3) + Q, with and
  // without an accidental and a seismic action.
  const std::vector<Structure> structures = {{{0}, 0, 0, true},   {{0}, 1, 1, true},
                                             {{LIQUID, 0}, 0, 0}, {{LIQUID, 0}, 1, 1},
                                             {{LIQUID, 6}, 1, 1}, {{LIQUID, 0}, 1, 1, true}};
  int combinations = 0;
  for (std::size_t i = 0; i < structures.size(); ++i)
    combinations += Check_Every_Situation(structures[i], "structure " + std::to_string(i));
  // G + Q with alternative G: 3 + 2 ways of G, each alone and with 1.5 Q.
  EXPECT_EQ(Expected(structures[0], PERSISTENT).size(), 12u);
  EXPECT_GT(combinations, 100);
}
