#pragma once
// What a peer asks of the backend that made it. The backend hands itself to each peer it makes, so the
// peers never look for the active backend.
namespace rtl::qt
{

class TQtPeerHost
{
  public:
    // Asks for the model's message loop work (ending modal loops, freeing released forms) to be done
    // once control is back in the event loop; peers call it after each user action.
    virtual void SchedulePump() = 0;
    // Nested loops that are not modal forms (message boxes, popup menus) hold the model's loop work off.
    virtual void EnterNestedLoop() = 0;
    virtual void LeaveNestedLoop() = 0;

  protected:
    virtual ~TQtPeerHost() = default;
};

} // namespace rtl::qt
