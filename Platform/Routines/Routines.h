#pragma once
// Everything of the routines library in one include.
#include "Platform/Routines/IWaitInstruction.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineOwner.h"
#include "Platform/Routines/RoutineRunner.h"
