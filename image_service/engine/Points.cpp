#include "image_service/engine/Points.h"

namespace skrim::engine {

PointList vector2Array(const PointVector& points)
{
    PointList list;
    for (const cv::Point2f& point : points)
        list.emplace_back(point.x, point.y);
    return list;
}

PointVector array2Vector(const PointList& points)
{
    const auto narrowed = [](double value) { return std::isfinite(float(value)) ? float(value) : 0.0f; };
    PointVector vector;
    for (const QPointF& point : points)
        vector.emplace_back(narrowed(point.x()), narrowed(point.y()));
    return vector;
}

QList<PointList> vectors2Arrays(const std::vector<PointVector>& sets)
{
    QList<PointList> lists;
    for (const PointVector& points : sets) {
        if (!points.empty())
            lists.append(vector2Array(points));
    }
    return lists;
}

std::vector<PointVector> arrays2Vectors(const QList<PointList>& lists)
{
    std::vector<PointVector> sets;
    for (const PointList& points : lists)
        sets.push_back(array2Vector(points));
    return sets;
}

} // namespace skrim::engine
