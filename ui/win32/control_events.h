#pragma once
// How the self-drawn controls tell the main window that one of their events happened.
#include "ui/control_id.h"
#include "ui/window_records.h"

class ControlEventSink {
  public:
    virtual ~ControlEventSink() = default;
    virtual void Raise(ControlId control, Event event) = 0;
};
