#pragma once

#include "Foundation/ServiceLocating/ServiceLocator.h"

// Nearly every class of the game, in whichever namespace, is a service or looks one up.
using Orvane::Foundation::Core::ServiceLocating::Service;
using Orvane::Foundation::Core::ServiceLocating::ServiceLocator;
