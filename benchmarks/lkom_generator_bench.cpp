// The load-collective generator on growing structures, as the calculation
// input runs a stored standard rule: one permanent action and n variable
// actions (ultimate limit state, persistent situation, the default limit of
// 3000 collectives), of mixed categories, whose collectives soon reach the
// limit, or all on roofs (psi0 = 0), which give only two collectives per
// leading action; and the quasi-permanent rule over 20 snow and wind load
// cases, which yields a single collective; and roof actions whose load
// cases stand as four alternatives in a folder of their own (persistent:
// G alone or each alternative leading, two collectives each; quasi-permanent:
// one), where the alternatives that give no row must not be walked
// through. Besides the time, each case reports the collectives kept and the
// peak memory of a child process that runs the same generation once.
//
// Bound: the alternatives are walked only where a member can give a new
// collective, so 10 actions with 4 alternatives each generate in under
// 0.5 s and 12 with 4 in under 2 s (release build; well under a
// millisecond on a current machine, where walking every member combination
// took 36 s and more).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_work_lists.h"
#include "nad/nad_active.h"

namespace {

// Psi categories of the variable actions in turn: offices, assembly rooms,
// storage, vehicles, snow, wind, temperature, other actions.
constexpr int CATEGORIES[] = {0, 1, 2, 3, 6, 7, 8, 10};

enum Categories { MIXED, ROOFS, SNOW_AND_WIND };

struct Structure {
  int variable;     // variable actions, one load case each
  int limit_state;  // 1 ultimate, 2 serviceability
  int comb_type;    // 1 rare, 4 quasi-permanent
  Categories categories;
  int alternatives = 0;  // load cases of each variable action, as alternatives in a folder
};

int Category(Categories c, int a) {
  switch (c) {
    case ROOFS: return 5;
    case SNOW_AND_WIND: return a % 2 ? PSI_CATEGORY_WIND : PSI_CATEGORY_SNOW;
    default: return CATEGORIES[a % (sizeof CATEGORIES / sizeof *CATEGORIES)];
  }
}

Nchw* nchw = nullptr;
Lkom_Gen_Rule* rule = nullptr;

void Build(const Structure& s) {
  setenv("DATA", (std::string(TORVA_SOURCE_DIR) + "/data").c_str(), 1);
  Reset_NAD_Store();
  Set_NAD_Quiet_Mode(1);
  Free_All_Nchw();
  Reset_Lkom_Generator();
  const int actions = s.variable + 1;
  Create_Einw_Work_List(actions);
  Append_Einw_Work_Entry(1, "G", EINW_PERMANENT, 0, 0, 0, 1);
  for (int a = 0; a < s.variable; ++a)
    Append_Einw_Work_Entry(a + 2, "Q", EINW_VARIABLE, Category(s.categories, a), 0, 2, 1);
  if (s.alternatives > 0) {
    // One alternative folder per variable action (own code = its index).
    Create_Folder_Work_List(s.variable);
    for (int a = 0; a < s.variable; ++a) Append_Folder_Work_Entry("Alternativen", a + 1, -1, 1, a);
    Create_Load_Case_Work_List(1 + s.variable * s.alternatives);
    Append_Load_Case_Work_Entry(1, "LF", 0, 0);
    for (int a = 0; a < s.variable; ++a)
      for (int k = 0; k < s.alternatives; ++k)
        Append_Load_Case_Work_Entry(100 * (a + 1) + k, "LF", a + 1, ~a);
  } else {
    Create_Folder_Work_List(0);
    Create_Load_Case_Work_List(actions);
    for (int a = 0; a < actions; ++a) Append_Load_Case_Work_Entry(a + 1, "LF", a, 0);
  }
  Create_Imperfection_Work_List(0);
  Link_Work_List_Folders();
  Copy_Nad_Psi_Factors();

  static Nchw_Type type;
  type = Nchw_Type{};
  type.id = 500;
  type.extr_mask = type.lkom_mask = 1;
  type.rule_mask = type.std_rule = NCHW_RULE_EUROCODE;
  type.limit_state_mask = type.std_limit_state = s.limit_state;
  type.comb_type_mask = type.std_comb_type = s.comb_type;
  type.calc_mode = 1;
  type.scale = 1;
  nchw = Create_Nchw();
  nchw->type = &type;
  nchw->number = 1;
  nchw->flags = 1;
  rule = Create_Standard_Lkom_Gen_Rule(nchw);
  ++nchw->n_gen_rules;
}

// One run of the stored rule, as the calculation input makes it.
int Generate() {
  Load_Lkom_Gen_Rule(rule);
  Init_Gen_Factor_Entries();
  Apply_Rule_Factor_Rows(rule);
  Do_Generate_Lkoms();
  const int kept = N_GENERATED_LKOMS_EXIST;
  Reset_Generation_State();
  return kept;
}

// Peak resident memory of a child that builds the structure and runs it
// once, in MB.
double Peak_Memory_MB(const Structure& s) {
  pid_t pid = fork();
  if (pid == 0) {
    Build(s);
    Generate();
    _exit(0);
  }
  if (pid < 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return usage.ru_maxrss / 1024.0;
}

void Run(benchmark::State& state, const Structure& s) {
  Build(s);
  int kept = 0;
  for (auto _ : state) kept = Generate();
  state.counters["collectives"] = kept;
  state.counters["peak_rss_MB"] = Peak_Memory_MB(s);
  Free_All_Nchw();
  Reset_Lkom_Generator();
}

void BM_Persistent_Mixed_Categories(benchmark::State& state) {
  Run(state, {static_cast<int>(state.range(0)), NCHW_ULTIMATE, 1, MIXED});
}
BENCHMARK(BM_Persistent_Mixed_Categories)
    ->Arg(2)->Arg(4)->Arg(8)->Arg(12)->Arg(16)
    ->ArgName("variable")
    ->Unit(benchmark::kMillisecond);

void BM_Persistent_Roof_Loads(benchmark::State& state) {
  Run(state, {static_cast<int>(state.range(0)), NCHW_ULTIMATE, 1, ROOFS});
}
BENCHMARK(BM_Persistent_Roof_Loads)
    ->Arg(2)->Arg(4)->Arg(8)->Arg(12)->Arg(16)
    ->ArgName("variable")
    ->Unit(benchmark::kMillisecond);

void BM_Quasi_Permanent_Snow_And_Wind(benchmark::State& state) {
  Run(state, {20, NCHW_SERVICEABILITY, 4, SNOW_AND_WIND});
}
BENCHMARK(BM_Quasi_Permanent_Snow_And_Wind)->Unit(benchmark::kMillisecond);

void BM_Persistent_Roof_Alternatives(benchmark::State& state) {
  Run(state, {static_cast<int>(state.range(0)), NCHW_ULTIMATE, 1, ROOFS, 4});
}
BENCHMARK(BM_Persistent_Roof_Alternatives)
    ->Arg(4)->Arg(10)->Arg(12)
    ->ArgName("variable")
    ->Unit(benchmark::kMillisecond);

void BM_Quasi_Permanent_Roof_Alternatives(benchmark::State& state) {
  Run(state, {static_cast<int>(state.range(0)), NCHW_SERVICEABILITY, 4, ROOFS, 4});
}
BENCHMARK(BM_Quasi_Permanent_Roof_Alternatives)
    ->Arg(4)->Arg(10)->Arg(12)
    ->ArgName("variable")
    ->Unit(benchmark::kMillisecond);

}  // namespace
