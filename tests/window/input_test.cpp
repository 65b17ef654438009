// Input: message classes, the key buffer, pointer polling, the signal hook
// and the sheet-level events the toolkit must leave to Edit_Prop_Sheet.
#include "platform/kav_env.h"
#include "platform/win/win_internal.h"
#include "tests/window/window_fixture.h"

namespace {
volatile int signal_flag = 0;
int responses = 0;
void respond(void) {
  signal_flag = 0;
  ++responses;
}

// Events straight into the queue, as a window delivers several at once.
void queued(int type, int x, int y, int key = 0) {
  kw::Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.key = key;
  kw::push_event(e);
}
}  // namespace

using Input = Screen;

TEST_F(Input, MessageClassesPointerStateAndKeys) {
  // Motion outside the mask still moves M_*; keys are kept, never dropped.
  script("move 10 10\nkey a\nmove 20 20\npress 30 30\nwheel 2\nrelease 31 31\nrclick 5 5");
  KAV_Message m{};
  EXPECT_EQ(GetKAVMessage(KAV_MSG_LEFT_DOWN, &m), KAV_MSG_LEFT_DOWN);
  EXPECT_EQ(m.x, 30);
  EXPECT_EQ(m.buttons, 1);
  EXPECT_EQ(hitkey(), 'a');
  EXPECT_EQ(GetKAVMessage(KAV_MSG_KEY, &m), KAV_MSG_KEY);  // the buffered key counts at once
  EXPECT_EQ(m.key, 'a');
  EXPECT_EQ(getkey(), 'a');
  EXPECT_EQ(GetKAVMessage(KAV_MSG_WHEEL, &m), KAV_MSG_WHEEL);
  EXPECT_EQ(M_SCROLL, 2);
  EXPECT_EQ(GetKAVMessage(KAV_MSG_RIGHT_DOWN, &m), KAV_MSG_RIGHT_DOWN);
  EXPECT_EQ(M_LEFT, 0);  // the release passed on the way
  EXPECT_EQ(M_XPOS, 5);
  EXPECT_EQ(M_RIGHT, 1);
  // InitKAVMessage drops queued motion but keeps presses and keys.
  queued(kw::EV_MOVE, 1, 1);
  queued(kw::EV_KEY, 0, 0, 'b');
  queued(kw::EV_MOVE, 2, 2);
  queued(kw::EV_PRESS, 40, 40);
  InitKAVMessage();
  EXPECT_EQ(GetKAVMessage(KAV_MSG_MOVE | KAV_MSG_LEFT_DOWN | KAV_MSG_KEY, &m), KAV_MSG_KEY);
  EXPECT_EQ(getkey(), 'b');
  EXPECT_EQ(GetKAVMessage(KAV_MSG_MOVE | KAV_MSG_LEFT_DOWN, &m), KAV_MSG_LEFT_DOWN);
  EXPECT_EQ(m.x, 40);
}

TEST_F(Input, PollingThePointerTakesOneEventAtATime) {
  script("press 100 100\nmove 110 100\nmove 120 100\nrelease 130 100");
  int moves = 0;
  GetKAVMessage(KAV_MSG_LEFT_DOWN);
  while (M_LEFT) {
    Get_Mouse_Event();
    ++moves;
  }
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(M_XPOS, 130);
  // msStCu keeps the pointer inside the restriction.
  Pop_Mouse_Move_Restriction(50, 50, 60, 60);
  msStCu(200, 10);
  EXPECT_EQ(M_XPOS, 60);
  EXPECT_EQ(M_YPOS, 50);
  Push_Mouse_Move_Restriction();
  msStCu(200, 10);
  EXPECT_EQ(M_XPOS, 200);
}

TEST_F(Input, EveryWaitRunsTheSignalResponse) {
  Put_Signal_Response_to_Event_Loop(&signal_flag, respond);
  responses = 0;
  signal_flag = 1;
  // The hover mask wakes up for it and getkeymask tells the toolkit to leave.
  EXPECT_EQ(getkeymask(), 1);
  script("move 5 5");
  GetKAVMessage(KAV_MSG_MOVE);
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(getkeymask(), 0);
  sheet();
  Add_Single_Button_to_PS(150, 150, 1, 4, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  signal_flag = 1;
  script("button 4");
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  EXPECT_EQ(responses, 2);
  Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
}

TEST_F(Input, GetkeymaskReportsCloseAndPressesOnOtherControls) {
  sheet();
  Add_Single_Button_to_PS(150, 150, 1, 4, "OK", nullptr, 0);
  Add_Escape_Area_to_PS(110, 200, 490, 390, 1, 20);
  Activate_Prop_Sheet();
  script("press 300 300");
  EXPECT_EQ(Edit_Prop_Sheet(), 20);
  EXPECT_EQ(getkeymask(), 0);  // the pending press lies in the area itself
  script("release 300 300");
  while (M_LEFT) Get_Mouse_Event();  // the toolkit takes the press and its release
  // A press on the button waiting in the queue: the toolkit must leave.
  queued(kw::EV_PRESS, 160, 160);
  queued(kw::EV_RELEASE, 160, 160);
  EXPECT_EQ(getkeymask(), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  KAVSetCloseFct(nullptr);
  script("close");
  EXPECT_EQ(GetKAVMessage(KAV_MSG_LEAVE | KAV_MSG_MOVE), KAV_MSG_LEAVE);
  EXPECT_EQ(getkeymask(), 1);
}

TEST_F(Input, QuickCheckTakesOneEventAndLeavesKeys) {
  sheet();
  Add_Single_Button_to_PS(150, 150, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  script("move 300 300\nkey Esc\nbutton 1");
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);  // the motion
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);  // a key: for hitkey
  EXPECT_EQ(hitkey(), 27);
  getkey();
  int code = -1;
  while (code == -1) code = Quick_Check_Prop_Sheet();
  EXPECT_EQ(code, 1);
}
