#pragma once
// What the archive asks of the saved-avatar popup once the home router made
// it: which avatar to show and how to find it. The popup publishes itself
// when it wakes.
#include <string>

#include "foundation/BehaviourLink.h"

class IPopupEditChar {
  public:
    virtual ~IPopupEditChar() = default;

    virtual void SetName(const std::string& name) = 0;
    virtual void SetIndexChar(int indexChar) = 0;
    virtual void SetIdChar(int IdChar) = 0;
    // Shows the record found by IdChar (byId) or the record at indexChar.
    virtual void ShowAvatar(bool byId) = 0;

    // The live popup, or null.
    static BehaviourLink<IPopupEditChar> Instance() { return link(); }
    template <class T>
    static void Publish(T* implementer) {
        link() = BehaviourLink<IPopupEditChar>(implementer);
    }

  private:
    static BehaviourLink<IPopupEditChar>& link() {
        static BehaviourLink<IPopupEditChar> l;
        return l;
    }
};
