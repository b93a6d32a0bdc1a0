#pragma once
// A square radial progress overlay: a fixed half and a turning half of white
// picture, clipped to the square, sweep clockwise with the progress. It is a
// tween target: its custom time drives the progress.

#include <cstdint>

#include "foundation/ITransform.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::ingame {

class ItemLoading : public foundation::ITransform {
public:
    explicit ItemLoading(std::int32_t width = 70);
    ~ItemLoading() override;
    ItemLoading(const ItemLoading&) = delete;
    ItemLoading& operator=(const ItemLoading&) = delete;

    // 0 to 1; 0 counts as 0.001.
    void _setProgress(double progress);
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }
    // The turning piece and the fixed piece, for tests and looks.
    gstage::GSpriteElementary* _getTurningPiece() const { return m_turning; }
    gstage::GSpriteElementary* _getFixedPiece() const { return m_fixed; }

    double x() const override { return m_root->x(); }
    void x(double value) override { m_root->x(value); }
    double y() const override { return m_root->y(); }
    void y(double value) override { m_root->y(value); }
    double alpha() const override { return m_root->alpha(); }
    void alpha(double value) override { m_root->alpha(value); }
    double scaleX() const override { return m_root->scaleX(); }
    void scaleX(double value) override { m_root->scaleX(value); }
    double scaleY() const override { return m_root->scaleY(); }
    void scaleY(double value) override { m_root->scaleY(value); }
    double rotation() const override { return m_root->rotation(); }
    void rotation(double value) override { m_root->rotation(value); }
    double customTime() const override { return m_customTime; }
    void customTime(double value) override;

private:
    std::int32_t m_width;
    double m_customTime = 0;
    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_fixed;
    gstage::GSpriteElementary* m_turning;
};

}  // namespace morvi::ingame
