#pragma once
// The organiser told of a rewrite of the pages that failed, as a failed save
// of results is told: once, until a rewrite succeeds again.
#include "common/Module.h"
#include "platform/Services.h"

// Keeps the outcome in the module (see IssuePublication) and shows the
// warning when it is due.
void AvertirPublication(ModulePartage& m, Services& svc, bool ecrites);
