// A graph file: which control, its size, its properties by their persisted keys
// and its model. Reading checks the shape of the whole file and every model
// value; the properties are checked by the control's loader, which knows them.
#pragma once

#include "frame/variant.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace plotwell::render {

struct SeriesEntry {
    QString name;
    Colour color;
    int style = 0;
    std::vector<std::pair<double, double>> points; // line graph
    QString description;                           // bar graph
    std::vector<double> values;                    // bar graph
};

struct BaseLineEntry {
    double value = 0;
    int direction = 1;
    int thickness = 1;
    Colour color;
    QString toolTip;
};

struct TaskEntry {
    double start = 0;
    double end = 0;
    QString description;
    QString category;
};

struct ResourceEntry {
    QString name;
    Colour color;
    std::vector<TaskEntry> tasks;
};

struct CategoryEntry {
    QString name;
    Colour color{0x00FF0000};
};

struct RenderDocument {
    QString control;
    QSize size;
    QJsonObject properties;
    std::vector<SeriesEntry> series;
    std::vector<BaseLineEntry> baseLines;
    QStringList definedCaptions;
    // Gantt graph
    std::vector<ResourceEntry> resources;
    std::vector<CategoryEntry> categories;
    QStringList axisLabels;
    QStringList pointDescriptions; // bar graph: the category texts in order
};

// The largest picture side the tool draws, in pixels.
inline constexpr int kMaxSide = 10000;

// Throws DocumentError naming the first mistake.
RenderDocument readRenderDocument(const QByteArray& json);

} // namespace plotwell::render
