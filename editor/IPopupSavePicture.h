#pragma once
// What the canvas's save reads from the save-picture screen: the chosen
// filter and its opacity. Without a screen the record keeps its own values.
#include "foundation/BehaviourLink.h"

class IPopupSavePicture {
  public:
    virtual ~IPopupSavePicture() = default;
    virtual int indexFilter() const = 0;
    virtual float opacityFilter() const = 0;

    static BehaviourLink<IPopupSavePicture> Instance() { return link(); }
    template <class T>
    static void Publish(T* implementer) {
        link() = BehaviourLink<IPopupSavePicture>(implementer);
    }

  private:
    static BehaviourLink<IPopupSavePicture>& link() {
        static BehaviourLink<IPopupSavePicture> l;
        return l;
    }
};
