#pragma once

class DescriptorRoutines {
};
