#pragma once

#include "home/core/SectionProtocol.h"

// A chip: its title key and the kind of list it stands for.
class SectionModel : public SectionProtocol {
public:
    SectionModel(const QString& title, int typeId)
        : titleKey(title)
        , type(typeId)
    {
    }
    QString title() const override { return titleKey; }
    int typeId() const override { return type; }

private:
    QString titleKey;
    int type;
};
