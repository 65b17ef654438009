// Process services: stdio table, platform hooks, signals, wall clock.
#include "common/process_services.h"

#include <signal.h>

#include <chrono>
#include <cstdarg>
#include <cstdlib>

#include "common/mono_bits.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

// ---- stdio table

namespace {

int table_fclose(std::FILE* f) { return std::fclose(f); }
std::size_t table_fread(void* p, std::size_t s, std::size_t n, std::FILE* f) {
  return std::fread(p, s, n, f);
}
std::size_t table_fwrite(const void* p, std::size_t s, std::size_t n, std::FILE* f) {
  return std::fwrite(p, s, n, f);
}
int table_ferror(std::FILE* f) { return std::ferror(f); }
int table_fscanf(std::FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vfscanf(f, format, args);
  va_end(args);
  return n;
}
int table_fprintf(std::FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vfprintf(f, format, args);
  va_end(args);
  return n;
}
int table_fseek(std::FILE* f, long offset, int whence) { return std::fseek(f, offset, whence); }
long table_ftell(std::FILE* f) { return std::ftell(f); }
int table_fsetpos(std::FILE* f, const std::fpos_t* pos) { return std::fsetpos(f, pos); }
int table_fgetpos(std::FILE* f, std::fpos_t* pos) { return std::fgetpos(f, pos); }
char* table_fgets(char* s, int n, std::FILE* f) { return std::fgets(s, n, f); }
int table_fgetc(std::FILE* f) { return std::fgetc(f); }
int table_fputs(const char* s, std::FILE* f) { return std::fputs(s, f); }
int table_fputc(int c, std::FILE* f) { return std::fputc(c, f); }
int table_ungetc(int c, std::FILE* f) { return std::ungetc(c, f); }
int table_sscanf(const char* s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vsscanf(s, format, args);
  va_end(args);
  return n;
}
// Part of the runtime's interface; our libraries format with bounded calls.
int table_sprintf(char* s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vsprintf(s, format, args);
  va_end(args);
  return n;
}

}  // namespace

const Stdio_Functions Stdio_Function_Table = {
    18,           KAV_fopen,     table_fclose, table_fread,   table_fwrite,  table_ferror,
    table_fscanf, table_fprintf, table_fseek,  table_ftell,   table_fsetpos, table_fgetpos,
    table_fgets,  table_fgetc,   table_fputs,  table_fputc,   table_ungetc,  table_sscanf,
    table_sprintf,
};

void Register_Stdio_Functions(void) { KAVSetStdioFctPtr(&Stdio_Function_Table); }

void Init_Platform_Hooks(void) {
  Register_Stdio_Functions();
  Set_MouseWheel_Activity(1);
}

// ---- signals

volatile int signal_pending = 0;
volatile int signal_number = 0;
volatile int signal_subcode = 0;
void (*signal_abort_function)(void) = nullptr;

namespace {

// The hang-up of the terminal, a reader gone from a pipe and the processor
// time limit end a run like a break: with its cleanup, not on the spot.
const int handled_signals[] = {SIGABRT, SIGQUIT, SIGTERM, SIGFPE, SIGINT, SIGHUP, SIGPIPE, SIGXCPU};
// Set by Note_Break_Signals; then the handler notes the break signals.
volatile sig_atomic_t break_signals_noted = 0;
volatile sig_atomic_t break_signal = 0;

bool is_break_signal(int signal) {
  switch (signal) {
    case SIGINT:
    case SIGQUIT:
    case SIGTERM:
    case SIGHUP:
    case SIGPIPE:
    case SIGXCPU: return true;
    default: return false;
  }
}

// The runtime's floating-point error codes for the kernel's reasons.
int floating_point_subcode(int code) {
  switch (code) {
    case FPE_FLTINV: return 129;  // invalid operation
    case FPE_INTDIV:
    case FPE_FLTDIV: return 131;  // division by zero
    case FPE_INTOVF:
    case FPE_FLTOVF: return 132;  // overflow
    case FPE_FLTUND: return 133;  // underflow
    case FPE_FLTRES: return 134;  // inexact result
    default: return 0;
  }
}

void os_handler(int signal, siginfo_t* info, void*);

void set_handling(bool catching) {
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  if (catching) {
    // No restart: a signal ends a blocking open or read (a pipe, a stalled
    // network folder) with EINTR, so that the run can stop.
    action.sa_sigaction = os_handler;
    action.sa_flags = SA_SIGINFO;
  } else {
    action.sa_handler = SIG_IGN;
  }
  for (int s : handled_signals) sigaction(s, &action, nullptr);
}

// A floating-point error raised by an instruction cannot be resumed: going
// back would fault again at once. The user sees the sheet when there is a
// screen, and the session ends either way.
void end_after_fault(int subcode) {
  signal_number = SIGFPE;
  signal_subcode = subcode;
  if (Grafik_Mode_Active()) Show_Signal_Dialog();
  if (signal_abort_function) signal_abort_function();
  // Nobody to end the session: the default action ends the process.
  signal(SIGFPE, SIG_DFL);
}

void os_handler(int signal, siginfo_t* info, void*) {
  int subcode = 0;
  if (signal == SIGFPE && info) {
    subcode = floating_point_subcode(info->si_code);
    // Positive codes come from the processor; kill and raise give <= 0.
    if (info->si_code > 0) {
      end_after_fault(subcode);
      return;
    }
  }
  Catch_Signal(signal, subcode);
}

}  // namespace

void Catch_Signal(int signal, int subcode) {
  set_handling(false);  // a second signal meanwhile is dropped
  signal_number = signal;
  signal_subcode = subcode;
  signal_pending = 1;
  if (break_signals_noted && is_break_signal(signal) && !break_signal) break_signal = signal;
  set_handling(true);
}

void Install_Signal_Handlers(void (*abort_function)(void)) {
  set_handling(true);
  signal(SIGXFSZ, SIG_IGN);
  signal_pending = 0;
  signal_abort_function = abort_function;
  Put_Signal_Response_to_Event_Loop(&signal_pending, Show_Signal_Dialog);
}

void Note_Break_Signals(void) {
  break_signal = 0;
  break_signals_noted = 1;
}

int Break_Signal_Caught(void) { return break_signals_noted ? break_signal : 0; }

const char* Signal_Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGQUIT: return "SIGQUIT";
    case SIGTERM: return "SIGTERM";
    case SIGABRT: return "SIGABRT";
    case SIGFPE: return "SIGFPE";
    case SIGHUP: return "SIGHUP";
    case SIGPIPE: return "SIGPIPE";
    case SIGXCPU: return "SIGXCPU";
    default: return "Signal";
  }
}

const char* Signal_Type_Text(int signal, int subcode) {
  switch (signal) {
    case SIGABRT: return "TYP: ABNORMAL TERM.";
    case SIGQUIT:
    case SIGTERM: return "TYP: CONTROL BREAK";
    case SIGINT: return "TYP: CONTROL C";
    case SIGFPE:
      switch (subcode) {
        case 129: return "TYP: INVALID FLOAT-OP";
        case 130: return "TYP: DENORMAL FLOAT-OP";
        case 131: return "TYP: ZERODIVIDE";
        case 132: return "TYP: OVERFLOW FLOAT-OP";
        case 133: return "TYP: UNDERFLOW FLOAT-OP";
        case 134: return "TYP: INEXACT FLOAT-OP";
        case 135: return "TYP: UNEMULATED FLOAT-OP";
        case 136: return "TYP: SQRTNEG FLOAT-OP";
        case 138: return "TYP: STACKOVERFLOW";
        case 139: return "TYP: STACKUNDERFLOW";
        case 140: return "TYP: EXPLICITGEN FLOAT-OP";
        default: return nullptr;
      }
    default: return nullptr;
  }
}

namespace {

// The abort button: a stop sign, an octagon with a white bar.
constexpr auto abort_bits = Draw_Mono_Bits<48, 32>([](int x, int y) {
  int dx = Mono_Abs(2 * x - 47), dy = Mono_Abs(2 * y - 31);  // doubled distances
  bool octagon = dx <= 30 && dy <= 30 && dx + dy <= 44;
  bool bar = dx <= 20 && dy <= 5;
  return octagon && !bar;
});
const Mono_Picture abort_picture = {48, 32, 6, abort_bits.bits.data()};

void close_and_abort(void) {
  Undefine_Prop_Sheet();
  if (signal_abort_function) signal_abort_function();
}

}  // namespace

void Show_Signal_Dialog(void) {
  signal_pending = 0;
  while (hitkey() != -1) getkey();
  int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Define_Prop_Sheet(cx - 149, cy - 95, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 2, 0);
  Draw_Funny_Area_to_PS(2, cx - 102, cy + 52, cx + 104, cy + 83, 0);
  Draw_Funny_Text_to_PS(cx - 93, cy + 71, "Signal ignorieren:", 1, 2);
  // The question marks beside the type line, clear of the title bar above.
  const int marks[9][2] = {{104, -50},  {120, -45},  {129, -55},  {115, -61}, {-108, -43},
                           {-105, -63}, {-128, -45}, {-119, -55}, {-133, -61}};
  for (const auto& m : marks) Draw_Funny_Text_to_PS(cx + m[0], cy + m[1], "?", 1, 1);
  Draw_Funny_Line_to_PS(1, cx - 148, cy - 43, cx + 147, cy - 43);
  Draw_Funny_Text_to_PS(cx - 134, cy + 39, "Sie die ESC-Taste.", 0, 2);
  Draw_Funny_Text_to_PS(cx - 134, cy + 24, "stehenden Button oder betätigen", 0, 2);
  Draw_Funny_Text_to_PS(cx - 134, cy + 9, "klicken Sie auf den neben-", 0, 2);
  Draw_Funny_Text_to_PS(cx - 134, cy - 6, "abgebrochen werden soll,", 0, 2);
  Draw_Funny_Text_to_PS(cx - 134, cy - 21, "Wenn die aktuelle Sitzung", 0, 2);
  if (const char* type = Signal_Type_Text(signal_number, signal_subcode))
    Draw_Funny_Text_to_PS(cx - 84, cy - 52, type, 1, 2);
  Draw_Funny_Text_to_PS(cx - 85, cy - 53, "TYP:", 1, 0);

  Add_Single_Button_to_PS(cx + 72, cy + 56, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
  intptr_t abort_button = Add_Single_Button_to_PS(cx + 88, cy - 30, 1, 2, 0, &abort_picture, 0);
  Change_Action_State_PS(abort_button, 0);
  Reset_Button_Frame(abort_button);
  Activate_Prop_Sheet();

  for (;;) {
    int result = Quick_Check_Prop_Sheet();
    if (result == 1) {
      Undefine_Prop_Sheet();
      return;
    }
    if (result == 2) {
      close_and_abort();
      return;
    }
    if (result != -1) continue;
    if (hitkey() != -1) {
      if (getkey() == 27) {
        close_and_abort();
      } else {
        Undefine_Prop_Sheet();  // any other key ignores the signal
      }
      return;
    }
    KAVSleep(10);  // nothing happened: do not spin
  }
}

double Wall_Clock_Seconds(void) {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
