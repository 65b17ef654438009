// Print-outs of the national-annex parameters of the active set, one per
// Eurocode part, appended to a listing at its current position. The store's
// print dispatchers call them for the Eurocodes that have active
// verifications; the masonry listing calls the EC6 print-out.
#pragma once
#include "nad_pages/ec0_print.h"
#include "nad_pages/ec2_print.h"
#include "nad_pages/ec3_print.h"
#include "nad_pages/ec5_print.h"
#include "nad_pages/ec6_print.h"
#include "nad_pages/ec9_print.h"
