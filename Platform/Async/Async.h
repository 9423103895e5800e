#pragma once
// Everything of the async library in one include.
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Async/SwitchToMainThread.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Async/WhenAny.h"
