#pragma once
// The world selection's controller. The world buttons act on their own; the daily gift joins here.
#include "board/BaseController.h"

class WorldController : public BaseController {};
