import { createAnalysisCache } from "../../../data/transfer/analysisCache";
import type { AnalysisPayload } from "./analysisView";

/** The interface's one copy of the character statistics, kept for an hour. */
export const analysisCache = createAnalysisCache<AnalysisPayload>();
