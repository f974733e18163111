#pragma once
#include "common/Module.h"
#include "platform/Application.h"

// Registers every window of the program under its code.
void EnregistrerFenetres(Application& app, ModulePartage& m);
