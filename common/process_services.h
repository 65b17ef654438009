// Process services: the start-up hook that hands the program's stdio
// functions to the window library, the stdio table, and the signal handling
// that lets the window library's event loop open the sheet
// "SIGNAL EMPFANGEN" on the main thread.
//
// Signals (Linux numbers): abort SIGABRT, break SIGQUIT and SIGTERM (the
// keyboard break and the request to terminate), floating-point error SIGFPE,
// interrupt SIGINT; and SIGHUP, SIGPIPE and SIGXCPU, which end a refresh run
// as a break does. The handlers do not restart an interrupted system call:
// a blocking open or read returns with EINTR.
#pragma once
#include <cstdint>
#include <cstdio>

// The 18 stdio functions of the program's runtime, in this order, behind
// the entry count. fopen goes through the platform's path mapping.
struct Stdio_Functions {
  std::intptr_t count;  // 18
  std::FILE* (*fopen)(const char*, const char*);
  int (*fclose)(std::FILE*);
  std::size_t (*fread)(void*, std::size_t, std::size_t, std::FILE*);
  std::size_t (*fwrite)(const void*, std::size_t, std::size_t, std::FILE*);
  int (*ferror)(std::FILE*);
  int (*fscanf)(std::FILE*, const char*, ...);
  int (*fprintf)(std::FILE*, const char*, ...);
  int (*fseek)(std::FILE*, long, int);
  long (*ftell)(std::FILE*);
  int (*fsetpos)(std::FILE*, const std::fpos_t*);
  int (*fgetpos)(std::FILE*, std::fpos_t*);
  char* (*fgets)(char*, int, std::FILE*);
  int (*fgetc)(std::FILE*);
  int (*fputs)(const char*, std::FILE*);
  int (*fputc)(int, std::FILE*);
  int (*ungetc)(int, std::FILE*);
  int (*sscanf)(const char*, const char*, ...);
  int (*sprintf)(char*, const char*, ...);
};
extern const Stdio_Functions Stdio_Function_Table;

// Register_Stdio_Functions, then mouse-wheel handling on. Called once by
// main before anything else of the window library.
void Init_Platform_Hooks(void);
void Register_Stdio_Functions(void);

// Signal state, written by the handler and read by the event loop.
extern volatile int signal_pending;   // 1: the event loop shows the sheet
extern volatile int signal_number;    // the signal caught last
extern volatile int signal_subcode;   // floating-point error code (129..140)
extern void (*signal_abort_function)(void);

// Installs Catch_Signal for abort, break, floating-point error and
// interrupt, clears the flag, keeps the abort function and hands
// (signal_pending, Show_Signal_Dialog) to the event loop. A file grown past
// the process's size limit is from now on a write error that the writers
// report, not the end of the process.
void Install_Signal_Handlers(void (*abort_function)(void));
// Without an event loop (refresh runs) nothing would ever show the sheet:
// from now on interrupt, quit, terminate, hang-up, broken pipe and the
// processor time limit are only noted, and the run asks Break_Signal_Caught
// between its steps (and where a call came back interrupted) and ends
// itself. No handler acts and no thread waits for them.
void Note_Break_Signals(void);
// The break signal noted since Note_Break_Signals, 0 when none.
int Break_Signal_Caught(void);
// The runtime's name of a signal ("SIGTERM"), or "Signal" for another.
const char* Signal_Name(int signal);
// The handler: flags the signal for the event loop and returns.
void Catch_Signal(int signal, int subcode);
// The sheet "SIGNAL EMPFANGEN": ignore the signal or abort the session.
void Show_Signal_Dialog(void);
// The type line of the sheet for a signal, or null when it draws none.
const char* Signal_Type_Text(int signal, int subcode);

// Seconds of wall-clock time from a fixed start (monotonic); timers and
// delays measure with it, never with processor time.
double Wall_Clock_Seconds(void);
