/*
 * Takes a dying field out of the service's lists, skipping never-bound fields.
 */
#include "localisation/ILocalizedField.h"

#include "localisation/Localization.h"

namespace morvi::localisation {

ILocalizedField::~ILocalizedField() {
    if (m_boundKinds) Localization::o_forgetField(this);
}

}  // namespace morvi::localisation
