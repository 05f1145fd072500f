/*
 * Defines the descriptors of the two test_gadget records from their column lists.
 */
#include "tests/data/TestGadget.h"

#include "data/Table.h"

namespace ZUV::Models::DB {

ZUV_RECORD_DESCRIPTOR(TestGadget, TEST_GADGET_COLUMNS)
ZUV_RECORD_DESCRIPTOR(TestGadgetV1, TEST_GADGET_V1_COLUMNS)

}  // namespace ZUV::Models::DB
