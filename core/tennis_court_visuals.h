#pragma once
// The court's reference points. Only the world positions of these transforms are used.
#include "platform/component.h"

class TennisCourtVisuals : public Component {
public:
    static inline TennisCourtVisuals* Instance = nullptr;

    Transform* FieldCenter = nullptr;
    Transform* CourtTopLeft = nullptr;      // in-bounds rectangle: far-left corner
    Transform* CourtBottomRight = nullptr;  // in-bounds rectangle: near-right corner
    Transform* PointTopLeft = nullptr;      // far end of the play area
    Transform* PointTopRight = nullptr;
    Transform* ShadowPosY = nullptr;
    Transform* OpponentServePosA = nullptr;
    Transform* OpponentServePosB = nullptr;
    Transform* OpponentNormalServeCenter = nullptr;
    Transform* PlayerServeCenter = nullptr;
    Transform* TrainingMachinePos = nullptr;

    void Awake() override { Instance = this; }
    void Start() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
