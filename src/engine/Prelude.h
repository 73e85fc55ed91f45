#pragma once

// What nearly every component needs: objects, fields, tasks, callbacks, time, dice and the log.

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Answer.h"
#include "engine/task/Tween.h"
