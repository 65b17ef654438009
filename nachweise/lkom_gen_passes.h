// The passes of a generation and the search that walks one pass's
// combinations of states without visiting those that yield nothing new.
//
// A pass is one leading action (DIN 1055-100, Eurocode), the main or the
// secondary combinations of one action (DIN 18800), or the one pass of the
// characteristic rule; where a structure has several accidental or several
// seismic actions, each pass is made once for each of them, the others
// absent (EN 1990 6.11b, 6.12b: one accidental or seismic action at a time).
//
// The search visits the combinations in the order of the state odometer
// (Step_Load_Case_States: first load case fastest, then the alternative
// groups, the signs and the application of imperfections) but only those
// the pass's filters accept, and of combinations that differ only in load
// cases whose two states give the same row, or only in alternatives whose
// load cases change nothing, it leaves out those that can only repeat a
// collective already made, so that its cost follows the collectives it
// yields, not the number of all combinations. The
// collectives kept from it are those the odometer and the filters give,
// in the same order.
#pragma once
#include <memory>
#include <vector>

enum Gen_Pass_Kind { GEN_PASS_LEADING, GEN_PASS_MAIN, GEN_PASS_SECONDARY, GEN_PASS_CHARACTERISTIC };

struct Gen_Pass {
  Gen_Pass_Kind kind;
  int action;  // index of the leading action, or of the action of the secondary combinations
  int build_pass;  // what Build_Generated_Lkom gets: the leading index, 0 main, 1 secondary
  int accidental;  // index of the one accidental action that acts; -1 all of them
  int seismic;     // the same for seismic actions
};

// The passes of the loaded rule for the current work lists, in the order
// they run.
std::vector<Gen_Pass> Gen_Passes(void);

class Gen_Pass_Search {
 public:
  explicit Gen_Pass_Search(const Gen_Pass& pass);
  ~Gen_Pass_Search();
  Gen_Pass_Search(const Gen_Pass_Search&) = delete;
  Gen_Pass_Search& operator=(const Gen_Pass_Search&) = delete;
  // The next accepted combination; false when the pass is done.
  bool Next();
  // Puts the current combination into the state fields of the work lists.
  void Write_States() const;
  const Gen_Pass& pass() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

struct Gen_Factor_Entry;
// The factor entry that applies to the load case at that index of the work
// list (its action's with basis 1, its own otherwise); null when none.
const Gen_Factor_Entry* Load_Case_Factor_Entry(int load_case_index);

// The row of a load case in a collective of the pass build_pass when it has
// state 2 (upper factor) or another non-zero state (lower factor); a factor
// of 0 gives no row.
struct Gen_Row {
  double psi, gamma, factor;
};
Gen_Row Gen_Row_Of(int load_case_index, int state, int build_pass);
inline double Gen_Row_Factor(int load_case_index, int state, int build_pass) {
  return Gen_Row_Of(load_case_index, state, build_pass).factor;
}
