#ifndef TAZU_IXO2_STEPS_COMPOSITE_H
#define TAZU_IXO2_STEPS_COMPOSITE_H

#include <memory>
#include <string>
#include <vector>

namespace tazu::ixo2 {

// An ordered list of owned steps of one step interface.
template <class Step>
class Composite : public Step {
public:
    // Takes the step over; a null step is ignored.
    void add(std::unique_ptr<Step> step) {
        if (step)
            steps.push_back(std::move(step));
    }
    void add(Step* step) { add(std::unique_ptr<Step>(step)); }

    int countSteps(const std::string& name) const override {
        int count = 0;
        for (const auto& step : steps)
            count += step->countSteps(name);
        return count;
    }

    std::size_t size() const { return steps.size(); }

protected:
    std::vector<std::unique_ptr<Step>> steps;
};

} // namespace tazu::ixo2

#endif
