#pragma once

// How a request to an outside service ended.
enum class Outcome { Completed, Faulted, Canceled };
