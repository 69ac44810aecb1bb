#pragma once

#include "app/Scanner/BatchProcess/Cutting/CutSheet.h"

namespace skrim {

class SKCheckButton;

/// Trims the outer, centre, top and bottom edges of facing pages, a left and a right page as mirror images.
class SKEdgeCuttingViewController : public CutSheet {
    Q_OBJECT

public:
    explicit SKEdgeCuttingViewController(SheetContext context);

    void open() override;

protected:
    QList<ImageModels> steps() const override;
    QSize fittedSize(const ImageModels& pages) const override;
    QMargins baselineOf(const SKImageModel& page) const override;
    void setBaseline(const SKImageModel& page, Qt::Edge edge, int insetPx) override;
    Qt::Edges movableEdges(const SKImageModel& page) const override;
    PageCut treat(const SKImageModel& page, QMargins insets) const override;

private:
    /// The controls of one kind of edge.
    struct Group {
        SKCheckButton* check = nullptr;
        SKRadioGroup* treatment = nullptr; ///< Null for edges that are always cut away.
        /// Of the left and the right page, or of the top and the bottom.
        std::array<PixelField*, 2> fields{};

        bool isOn() const;
        bool cutsAway() const;
    };

    void findPairs();
    void addGroup(Group& group, const QString& objectName, const QString& title);
    void limitFields();
    void groupToggled(Group& group);
    const Group& groupOf(const SKImageModel& page, Qt::Edge edge) const;
    PixelField* fieldOf(const SKImageModel& page, Qt::Edge edge) const;
    int keptWidth(size_t side) const;

    /// Each with its left page first.
    QList<ImageModels> doublePageImages_;
    std::array<int, 2> maxWidth_{};
    Group width_, centline_, upDown_;
};

} // namespace skrim
