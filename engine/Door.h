// A box model that remembers an open and a closed ground position and slides to one of them.
// status: 0 closed, 1 open.
#pragma once
#include "Model.h"

class CDoor : public CModel
{
public:
    CVector openPosition;
    CVector closedPosition;

    CDoor();
    ~CDoor() override {}

    void SetPositions(CVector openPos, CVector closedPos);
    void Open();
    void Close();
};
