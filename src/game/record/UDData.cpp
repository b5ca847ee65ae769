/*
 * The initial values that UDDataFields.inc gives the fields are compiled into this constructor.
 */
#include "game/record/UDData.h"

UDData::UDData() = default;
UDData::~UDData() = default;
