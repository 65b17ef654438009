// Entry of the masonry module; the start-up itself lives in frame/startup.
#include "frame/startup.h"

int main(int argc, char** argv) { Run_Startup(argc, argv); }
