// The module driver: the whole run of the masonry module for check type 1
// (load the wall model, recalculate or edit it, save). Its result becomes
// the exit code: 1 when the model was written or after a refresh run.
#pragma once

int Run_KLW_Module(void);
