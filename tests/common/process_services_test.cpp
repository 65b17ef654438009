#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cfenv>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/process_services.h"
#include "platform/kav_env.h"
#include "test_support/files.h"

namespace {

void abort_with_three(void) { std::exit(3); }

// Handlers installed by a test go back to the defaults, so that the test
// program can still be stopped.
struct Default_Handlers {
  ~Default_Handlers() {
    for (int s : {SIGABRT, SIGQUIT, SIGTERM, SIGFPE, SIGINT, SIGHUP, SIGPIPE, SIGXCPU}) signal(s, SIG_DFL);
    signal_pending = 0;
  }
};

}  // namespace

TEST(StdioTable, RegisteredWithPathMapping) {
  Init_Platform_Hooks();
  EXPECT_EQ(KAVGetStdioFctPtr(), &Stdio_Function_Table);
  EXPECT_EQ(Stdio_Function_Table.count, 18);

  Temp_Folder folder("torva_stdio");
  ASSERT_FALSE(folder.path.empty());
  std::string path = folder.path.string() + "/Data.TXT";
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  Stdio_Function_Table.fprintf(f, "%d %s", 42, "x");
  Stdio_Function_Table.fclose(f);
  // Backslashes and another case reach the same file.
  std::string windows_name = path.substr(0, path.size() - 8) + "\\data.txt";
  for (char& c : windows_name)
    if (c == '/') c = '\\';
  f = Stdio_Function_Table.fopen(windows_name.c_str(), "r");
  ASSERT_NE(f, nullptr) << windows_name;
  int number = 0;
  char word[4] = {};
  EXPECT_EQ(Stdio_Function_Table.fscanf(f, "%d %3s", &number, word), 2);
  EXPECT_EQ(number, 42);
  Stdio_Function_Table.fclose(f);
}

TEST(Signals, CaughtSignalsAreFlaggedForTheEventLoop) {
  Default_Handlers restore;
  Install_Signal_Handlers(abort_with_three);
  EXPECT_EQ(signal_pending, 0);
  EXPECT_EQ(signal_abort_function, abort_with_three);
  raise(SIGINT);
  EXPECT_EQ(signal_pending, 1);
  EXPECT_EQ(signal_number, SIGINT);
  // Two signals before the loop runs: the later one is shown.
  raise(SIGTERM);
  raise(SIGQUIT);
  EXPECT_EQ(signal_number, SIGQUIT);
  // A floating-point signal sent by a program carries no error code and is
  // flagged like the others.
  raise(SIGFPE);
  EXPECT_EQ(signal_number, SIGFPE);
  EXPECT_EQ(signal_subcode, 0);
  Catch_Signal(SIGFPE, 131);
  EXPECT_EQ(signal_subcode, 131);
}

TEST(Signals, TypeLineOfTheSheet) {
  struct Case {
    int signal, subcode;
    const char* text;
  } cases[] = {
      {SIGFPE, 131, "TYP: ZERODIVIDE"},       {SIGFPE, 129, "TYP: INVALID FLOAT-OP"},
      {SIGFPE, 140, "TYP: EXPLICITGEN FLOAT-OP"}, {SIGFPE, 137, nullptr},
      {SIGFPE, 0, nullptr},                    {SIGABRT, 0, "TYP: ABNORMAL TERM."},
      {SIGQUIT, 0, "TYP: CONTROL BREAK"},      {SIGTERM, 0, "TYP: CONTROL BREAK"},
      {SIGINT, 0, "TYP: CONTROL C"},           {SIGSEGV, 0, nullptr},
  };
  for (const Case& c : cases) {
    const char* text = Signal_Type_Text(c.signal, c.subcode);
    if (c.text)
      EXPECT_STREQ(text, c.text) << c.signal << " " << c.subcode;
    else
      EXPECT_EQ(text, nullptr) << c.signal << " " << c.subcode;
  }
}

TEST(Signals, ProcessorFloatingPointErrorEndsTheSession) {
  // Going back to the faulting instruction would fault for ever.
  EXPECT_EXIT(
      {
        Install_Signal_Handlers(abort_with_three);
        feenableexcept(FE_DIVBYZERO);
        volatile double zero = 0.0;
        volatile double result = 1.0 / zero;
        (void)result;
        std::exit(9);
      },
      testing::ExitedWithCode(3), "");
}

// Without an event loop the break signals are only noted: the run asks for
// them between its steps. Other signals are flagged as before. Each case in
// a child, since the note lasts for the process.
TEST(Signals, BreakSignalsAreNotedForARunWithoutEventLoop) {
  for (int s : {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGPIPE, SIGXCPU}) {
    EXPECT_EXIT(
        {
          Install_Signal_Handlers(abort_with_three);
          Note_Break_Signals();
          if (Break_Signal_Caught() != 0) std::exit(5);
          raise(SIGFPE);  // flagged for the sheet, not a break signal
          if (Break_Signal_Caught() != 0) std::exit(6);
          kill(getpid(), s);
          std::exit(Break_Signal_Caught() == s ? 7 : 8);
        },
        testing::ExitedWithCode(7), "")
        << s;
  }
  EXPECT_STREQ(Signal_Name(SIGTERM), "SIGTERM");
  EXPECT_STREQ(Signal_Name(SIGXCPU), "SIGXCPU");
  EXPECT_STREQ(Signal_Name(SIGUSR1), "Signal");
}

// A signal ends a read that waits (a pipe without a writer, a stalled
// network folder): the call comes back interrupted instead of being
// restarted, and the run can stop.
TEST(Signals, ABreakEndsAReadThatWaits) {
  EXPECT_EXIT(
      {
        Install_Signal_Handlers(abort_with_three);
        Note_Break_Signals();
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) std::exit(5);
        // Sent until the read is back (a signal that came before the read
        // began would leave it waiting); a read restarted each time ends
        // after five seconds with a byte, and the test fails.
        pthread_t self = pthread_self();
        std::atomic<bool> back{false};
        std::thread sender([self, &back, &pipe_ends] {
          for (int sent = 0; !back; ++sent) {
            usleep(100000);
            if (back) break;
            if (sent < 50)
              pthread_kill(self, SIGTERM);
            else if (write(pipe_ends[1], "x", 1) == 1)
              break;
          }
        });
        char byte;
        ssize_t n = read(pipe_ends[0], &byte, 1);
        int error = errno;
        back = true;
        sender.join();
        std::exit(n == -1 && error == EINTR && Break_Signal_Caught() == SIGTERM ? 7 : 8);
      },
      testing::ExitedWithCode(7), "");
}

// A file grown past the size limit is a write error, not the end.
TEST(Signals, FileSizeLimitGivesAWriteError) {
  Temp_Folder folder("torva_fsize");
  std::string path = folder.path.string() + "/big";
  EXPECT_EXIT(
      {
        Install_Signal_Handlers(abort_with_three);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (!f) std::exit(5);
        std::fputs("more than sixteen bytes of text", f);
        std::exit(std::fclose(f) != 0 && errno == EFBIG ? 7 : 8);
      },
      testing::ExitedWithCode(7), "");
}

TEST(WallClock, MeasuresElapsedTimeNotProcessorTime) {
  double start = Wall_Clock_Seconds();
  usleep(50000);  // sleeping takes no processor time
  EXPECT_GE(Wall_Clock_Seconds() - start, 0.045);
}
