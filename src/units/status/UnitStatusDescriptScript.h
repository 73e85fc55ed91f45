#pragma once

#include "engine/Prelude.h"

namespace hexfront {

class UnitStatus;

/// The table that breaks each stat down by its sources. Its cells are the texts below its first child, row by
/// row: a header row first, and a label before each row's figures.
class UnitStatusDescriptScript : public Component {
public:
    static void Describe(Fields<UnitStatusDescriptScript>& fields);

    void SetStatus(const UnitStatus& status);
};

}  // namespace hexfront
