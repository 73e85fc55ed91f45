#pragma once

namespace hexfront {

void RegisterAdvertComponents();

}  // namespace hexfront
