#include "image_service/engine/Points.h"

#include <cmath>
#include <stdexcept>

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
    const auto narrowed = [](double value) {
        if (!std::isfinite(float(value)))
            throw std::invalid_argument("a point of the request is not a number, or beyond any picture");
        return float(value);
    };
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
