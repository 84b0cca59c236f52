/*
 * Ticks, draws and destroys the models of a list, one after another in list order.
 */
#include "ModelList.h"

void CModelList::Delete()
{
    for (CModel* model : *this) delete model;
    clear();
}

void CModelList::Update(int time)
{
    for (CModel* model : *this) model->Update(time);
}

void CModelList::Draw(CRenderer* renderer, const CFrustum& view)
{
    for (CModel* model : *this) {
        // An unseen model still takes its off-screen steps, except in a frame between ticks, which
        // must not change game state.
        if (view.Sees(*model)) model->Draw(renderer);
        else if (!(renderer && renderer->BetweenTicks())) model->DrawOffScreen();
    }
}

void CModelList::Draw(CRenderer* renderer)
{
    for (CModel* model : *this) model->Draw(renderer);
}

void CModelList::RemoveDeleted()
{
    remove_if([](CModel* model) {
        if (!model->IsDeleted()) return false;
        delete model;
        return true;
    });
}
