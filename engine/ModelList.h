// The models of a level: a list of model pointers in insertion order that owns its models in the
// sense that Delete() and RemoveDeleted() destroy them (through the virtual destructor).
// Destroying the list itself leaves the models alive.
#pragma once
#include "Frustum.h"
#include "Model.h"
#include "Renderer.h"
#include <list>

class CModelList : public std::list<CModel*>
{
public:
    CModelList() {}

    // Deletes every model (null entries skipped), then empties the list.
    virtual void Delete();
    void Update(int time);
    void Draw(CRenderer* renderer);
    // Draws the models `view` sees; the others only take the steps of a draw that the game reads.
    void Draw(CRenderer* renderer, const CFrustum& view);
    // Deletes and drops every model whose IsDeleted() is true; the others keep their order.
    void RemoveDeleted();
};
