// Package object: the object records scripts see.
#include "core/types.h"
#include "script/lua_bind.h"
#include "script/packages.h"

// Hook handlers receive objects as references of this type; the fields are
// bound with the rest of the package.
const lb_type lbt_object_type = { "object_type", sizeof(object_type), nullptr, 0 };
