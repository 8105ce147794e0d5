#pragma once
// The message boxes of one calculation shown as one: while the scope lives, every box that would be drawn and
// acknowledged is gathered; when it ends, the gathered lines are shown in a single box. Keys the user typed before
// that box stood on the screen were meant for the page: they are taken out while it is shown and put back after it.

#include "host/sheets/message_box.h"

#include <string>
#include <vector>

class GATHERED_MESSAGE_BOXES
{
  public:
    GATHERED_MESSAGE_BOXES();
    ~GATHERED_MESSAGE_BOXES();
    GATHERED_MESSAGE_BOXES(const GATHERED_MESSAGE_BOXES&) = delete;
    GATHERED_MESSAGE_BOXES& operator=(const GATHERED_MESSAGE_BOXES&) = delete;

    /// The lines gathered so far, each once, in the order they came.
    const std::vector<std::string>& Lines() const;

  private:
    const MESSAGE_BOX_OPS* previous_;
};
